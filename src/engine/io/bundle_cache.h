#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/bundle.h"
#include "engine/io/web.h"

namespace tessara {

// Which build of a bundle is wanted.
struct BundleOrder {
  std::string address;    // its last part is the bundle's name
  std::string version;    // a number or a content hash; empty: not cached
  std::uint32_t crc = 0;  // 0: unchecked
  // The caller's own check of the contents. A bundle that fails it is a failed request, and is not cached.
  std::function<bool(const Bundle&)> accept;
};

// Follows one cache-or-download. Dropping it cancels the download.
class BundleRequest {
 public:
  bool done();
  float progress() { return done() ? 1 : download_->progress(); }
  std::size_t bytesDownloaded() const { return download_ ? download_->bytesDownloaded() : 0; }
  // Once done, there is either a bundle or an error.
  const std::shared_ptr<Bundle>& bundle() const { return bundle_; }
  const std::string& error() const { return error_; }

 private:
  friend class BundleCache;
  bool take(std::string bytes);

  BundleOrder order_;
  std::filesystem::path cacheFile_;
  std::optional<WebRequest> download_;
  std::shared_ptr<Bundle> bundle_;
  std::string error_;
};

// Downloaded bundles on disk, by name and version. An entry appears only when it is whole and verified.
class BundleCache {
 public:
  BundleCache(std::filesystem::path folder, Web& web) : folder_(std::move(folder)), web_(web) {}

  BundleRequest request(BundleOrder order);
  bool isCached(const std::string& address, const std::string& version) const;
  // Oldest first.
  std::vector<std::string> versionsOf(const std::string& name) const;
  void removeAllVersions(const std::string& name);
  bool clear();

 private:
  std::filesystem::path fileOf(const std::string& address, const std::string& version) const;

  std::filesystem::path folder_;
  Web& web_;
};

BundleCache& bundleCache();

}  // namespace tessara
