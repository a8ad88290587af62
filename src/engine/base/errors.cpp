/*
 * Puts readable type names into error texts, and passes errors caught around callbacks to the log
 * first and then to one process-wide listener, if set.
 */
#include "engine/base/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/base/log.h"

namespace tessara {
namespace {
std::function<void(const std::string&)> errorListener;
}

std::string typeName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  // The demangler returns null on failure, else a malloc'ed text, so the name is copied before
  // this line; freeing null does nothing.
  std::free(readable);
  constexpr std::string_view kPrefix = "tessara::";
  // Removes every occurrence, so names inside template arguments lose the prefix too.
  for (auto found = name.find(kPrefix); found != name.npos; found = name.find(kPrefix))
    name.erase(found, kPrefix.size());
  return name;
}

void reportError(const std::string& what) {
  logError("Callback abandoned: {}", what);
  if (errorListener) errorListener(what);
}

void setErrorListener(std::function<void(const std::string&)> listener) { errorListener = std::move(listener); }

void throwBadIndex(const std::type_info& element, long index, std::size_t size) {
  throw std::out_of_range(fmt::format("Index {} in a list of {} {}", index, size, typeName(element)));
}

}  // namespace tessara
