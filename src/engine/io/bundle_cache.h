#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "engine/io/web.h"

namespace tessara {

// Which build of a bundle is wanted.
struct BundleOrder {
  std::string address;    // its last part is the bundle's name
  std::string version;    // a number or a content hash; empty: not cached
  std::uint32_t crc = 0;  // 0: unchecked
  // The caller's own check of the contents. A bundle that fails it is a failed request, and is not cached.
  ContentCheck accept;
  // Whether a cached copy must pass it too, for contents that can change under a cache entry that is whole.
  bool checkCached = false;
};

// Follows one cache-or-download. Dropping it cancels the download.
class BundleRequest {
 public:
  // Moves the work on, for a few milliseconds at most: checking and storing a large bundle takes several frames.
  bool done();
  // A cached bundle is whole from the start, while it is checked too.
  float progress() const { return stage_ == Stage::Over || !download_ ? 1 : download_->progress(); }
  std::size_t bytesDownloaded() const { return download_ ? download_->bytesDownloaded() : 0; }
  // Once done, there is either a bundle or an error.
  const std::shared_ptr<Bundle>& bundle() const { return bundle_; }
  const std::string& error() const { return error_; }
  // The download arrived but failed a check: a fault of the host's, not of the network.
  bool damaged() const { return damaged_; }
  // The download was sound, but the disk would not take it.
  bool unstored() const { return unstored_; }
  // The bundle comes from the host: there was no cached copy, or it failed a check and was dropped.
  bool fromHost() const { return download_.has_value(); }

 private:
  friend class BundleCache;
  enum class Stage { FromCache, Downloading, Summing, Indexing, Opening, Accepting, Storing, Over };

  bool step();
  bool readCache();
  bool takeDownload();
  bool sum();
  void open();
  void accept();
  void writePiece();
  void startDownload();
  void check(std::string bytes);
  void refuse();
  void store();

  BundleOrder order_;
  std::filesystem::path folder_, cacheFile_;
  Web* web_ = nullptr;
  Stage stage_ = Stage::Over;
  bool cached_ = false;  // what is being checked came from the cache
  std::optional<WebRequest> download_;
  std::string bytes_;     // until they are opened
  std::size_t done_ = 0;  // of the bytes summed or stored, or of the parts checked
  std::uint32_t crc_ = 0;
  std::optional<BundleOpening> opening_;
  ContentCheck::Parts parts_;
  std::unique_ptr<FileWriter> writer_;
  std::shared_ptr<Bundle> bundle_;
  std::string error_;
  bool damaged_ = false;
  bool unstored_ = false;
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
  // Every version but the one in use.
  void removeOtherVersions(const std::string& name, const std::string& kept);
  bool clear();

 private:
  std::filesystem::path fileOf(const std::string& address, const std::string& version) const;

  std::filesystem::path folder_;
  Web& web_;
};

BundleCache& bundleCache();

}  // namespace tessara
