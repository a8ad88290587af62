/*
 * Finds a resource by name, first in the mounted bundles and then in the built-in folder. Bundles
 * are held weakly, so one drops out of the search once its last owner lets go.
 */
#include "engine/io/resources.h"

#include "engine/io/bundle.h"
#include "engine/io/files.h"

namespace tessara {

std::shared_ptr<Bundle> Resources::bundleWith(const std::string& name) const {
  // Newest first, so a later mount covers an earlier one. The locked pointer keeps the bundle
  // alive while it is asked and returned.
  for (auto each = mounted_.rbegin(); each != mounted_.rend(); ++each)
    if (auto bundle = each->lock(); bundle && bundle->has(name)) return bundle;
  return nullptr;
}

std::optional<std::string> Resources::read(const std::string& name) const {
  // Once a bundle has the name, its answer stands, even if that read fails; the folder is not
  // tried.
  if (const auto bundle = bundleWith(name)) return bundle->read(name);
  return isSafeRelativePath(name) ? readFile(folder_ / name) : std::nullopt;
}

bool Resources::exists(const std::string& name) const {
  return bundleWith(name) || (isSafeRelativePath(name) && fileExists(folder_ / name));
}

std::string Resources::require(const std::string& name) const {
  if (auto bytes = read(name)) return std::move(*bytes);
  throw std::runtime_error("The resource \"" + name + "\" is missing");
}

void Resources::mount(const std::shared_ptr<Bundle>& bundle) {
  // Mounting a bundle again moves it to the top instead of listing it twice.
  std::erase_if(mounted_, [&](const auto& each) { return each.expired() || each.lock() == bundle; });
  mounted_.push_back(bundle);
  ++generation_;
}

}  // namespace tessara
