#include "engine/io/bundle_cache.h"

#include <algorithm>
#include <chrono>

namespace tessara {
namespace fs = std::filesystem;
namespace {

// Of each frame, on the wall clock: checking and storing go on in later frames rather than make a frame late.
constexpr std::chrono::milliseconds kWorkPerCall{3};
// The bytes that are summed or written in one step.
constexpr std::size_t kPiece = 256 << 10;

// The cache writes only folders and zips in its folder, so anything else on the way to an entry is in the way.
void clearWay(const fs::path& folder, const fs::path& file) {
  std::error_code error;
  const auto clear = [&error](const fs::path& place, bool folderWanted) {
    if (fs::exists(fs::symlink_status(place, error)) && fs::is_directory(place, error) != folderWanted)
      removePath(place);
  };
  fs::path place = folder;
  clear(place, true);
  for (const fs::path& part : file.lexically_relative(folder)) {
    place /= part;
    clear(place, place != file);
  }
  clear(draftOf(file), false);
}

}  // namespace

bool BundleRequest::done() {
  const auto end = std::chrono::steady_clock::now() + kWorkPerCall;
  while (step() && std::chrono::steady_clock::now() < end) {
  }
  return stage_ == Stage::Over;
}

// One short piece of the work. False when the rest must wait for a later call.
bool BundleRequest::step() {
  switch (stage_) {
    case Stage::FromCache:
      return readCache();
    case Stage::Downloading:
      return takeDownload();
    case Stage::Summing:
      return sum();
    case Stage::Indexing:
      // A large bundle's directory is the longest single piece of the work, so it has a call of its own.
      opening_.emplace(std::exchange(bytes_, {}));
      stage_ = Stage::Opening;
      return false;
    case Stage::Opening:
      open();
      return true;
    case Stage::Accepting:
      accept();
      return true;
    case Stage::Storing:
      writePiece();
      return true;
    case Stage::Over:
      return false;
  }
  return false;
}

bool BundleRequest::readCache() {
  std::error_code error;
  // No download is larger, so a larger file was not stored by the cache, and reading it whole could exhaust the memory.
  auto bytes = fs::file_size(cacheFile_, error) <= Web::kMaxBody ? readFile(cacheFile_) : std::nullopt;
  if (!bytes) {
    removePath(cacheFile_);
    startDownload();
    return true;
  }
  cached_ = true;
  check(std::move(*bytes));
  return false;
}

bool BundleRequest::takeDownload() {
  if (!download_->done()) return false;
  const WebResponse& response = download_->response();
  if (!response.ok()) {
    error_ = response.error();
    stage_ = Stage::Over;
    return false;
  }
  // Taken, not copied: the bundle is opened from these bytes and stored from the bundle, so one copy is held.
  check(download_->takeBody());
  return false;
}

bool BundleRequest::sum() {
  crc_ = crcOf(crc_, std::string_view(bytes_).substr(done_, kPiece));
  done_ = std::min(done_ + kPiece, bytes_.size());
  if (done_ < bytes_.size()) return true;
  if (crc_ != order_.crc) {
    refuse();
    return true;
  }
  stage_ = Stage::Indexing;
  return false;
}

void BundleRequest::open() {
  if (opening_->step()) return;
  bundle_ = opening_->result();
  opening_.reset();
  if (!bundle_) return refuse();
  // A cached bundle passed the caller's check when it was downloaded, and that check can be slow.
  const bool checked = order_.accept && (!cached_ || order_.checkCached);
  parts_ = checked ? order_.accept.partsOf(*bundle_) : ContentCheck::Parts{};
  done_ = 0;
  stage_ = Stage::Accepting;
}

void BundleRequest::accept() {
  if (done_ == parts_.size()) return store();
  if (!parts_[done_++]()) refuse();
}

void BundleRequest::writePiece() {
  const std::string_view body = bundle_->bytes();
  if (!writer_->write(body.substr(done_, kPiece))) return store();
  done_ = std::min(done_ + kPiece, body.size());
  if (done_ == body.size()) store();
}

void BundleRequest::startDownload() {
  cached_ = false;
  download_ = web_->get(order_.address);
  stage_ = Stage::Downloading;
}

void BundleRequest::check(std::string bytes) {
  bytes_ = std::move(bytes);
  done_ = 0;
  crc_ = 0;
  stage_ = order_.crc == 0 ? Stage::Indexing : Stage::Summing;
}

// A bad cache entry is downloaded again; a bad download fails the request.
void BundleRequest::refuse() {
  bundle_.reset();
  parts_.clear();
  if (cached_) {
    removePath(cacheFile_);
    return startDownload();
  }
  error_ = "The download is not a sound bundle";
  damaged_ = true;
  stage_ = Stage::Over;
}

// Begins the cache file, and, called again once it has every piece or a write has failed, ends it.
// Until it is renamed into place, the bundle is not cached.
void BundleRequest::store() {
  if (cached_ || cacheFile_.empty()) {
    stage_ = Stage::Over;
  } else if (!writer_) {
    clearWay(folder_, cacheFile_);
    writer_ = std::make_unique<FileWriter>(cacheFile_);
    done_ = 0;
    stage_ = Stage::Storing;
  } else {
    if (done_ < bundle_->bytes().size() || !writer_->finish()) {
      error_ = "The bundle could not be stored";
      unstored_ = true;
      bundle_.reset();
    }
    writer_.reset();
    stage_ = Stage::Over;
  }
}

BundleRequest BundleCache::request(BundleOrder order) {
  BundleRequest request;
  request.folder_ = folder_;
  request.cacheFile_ = fileOf(order.address, order.version);
  request.order_ = std::move(order);
  request.web_ = &web_;
  // The download starts at once, as before; a cache file is read and checked by done().
  if (fileExists(request.cacheFile_))
    request.stage_ = BundleRequest::Stage::FromCache;
  else
    request.startDownload();
  return request;
}

fs::path BundleCache::fileOf(const std::string& address, const std::string& version) const {
  const std::string name = address.substr(address.find_last_of('/') + 1);
  return isSafeName(name) && isSafeName(version) ? folder_ / name / (version + ".zip") : fs::path();
}

bool BundleCache::isCached(const std::string& address, const std::string& version) const {
  return fileExists(fileOf(address, version));
}

std::vector<std::string> BundleCache::versionsOf(const std::string& name) const {
  if (!isSafeName(name)) return {};
  std::multimap<fs::file_time_type, std::string> byAge;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_ / name, error))
    if (entry.path().extension() == ".zip" && entry.is_regular_file(error))
      byAge.emplace(entry.last_write_time(error), entry.path().stem());
  std::vector<std::string> versions;
  for (const auto& [time, version] : byAge) versions.push_back(version);
  return versions;
}

void BundleCache::removeAllVersions(const std::string& name) {
  if (isSafeName(name)) removePath(folder_ / name);
}

void BundleCache::removeOtherVersions(const std::string& name, const std::string& kept) {
  for (const std::string& version : versionsOf(name))
    if (version != kept) removePath(folder_ / name / (version + ".zip"));
}

bool BundleCache::clear() { return removePath(folder_); }

}  // namespace tessara
