#include "engine/io/bundle_cache.h"

#include "engine/io/files.h"

namespace tessara {
namespace fs = std::filesystem;

bool BundleRequest::take(std::string bytes) {
  if (order_.crc == 0 || crcOf(bytes) == order_.crc) bundle_ = Bundle::open(std::move(bytes));
  // A cached bundle passed the caller's check when it was downloaded, and that check can be slow.
  if (bundle_ && download_ && order_.accept && !order_.accept(*bundle_)) bundle_.reset();
  return bundle_ != nullptr;
}

bool BundleRequest::done() {
  if (bundle_ || !error_.empty()) return true;
  if (!download_->done()) return false;
  const WebResponse& response = download_->response();
  if (!response.ok()) {
    error_ = response.error();
  } else if (!take(response.body)) {
    error_ = "The download is not a sound bundle";
  } else if (!cacheFile_.empty() && !writeFile(cacheFile_, response.body)) {
    error_ = "The bundle could not be stored";
    bundle_.reset();
  }
  return true;
}

BundleRequest BundleCache::request(BundleOrder order) {
  BundleRequest request;
  request.cacheFile_ = fileOf(order.address, order.version);
  request.order_ = std::move(order);
  if (auto bytes = readFile(request.cacheFile_)) {
    if (request.take(std::move(*bytes))) return request;
    removePath(request.cacheFile_);
  }
  request.download_ = web_.get(request.order_.address);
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
    if (entry.path().extension() == ".zip") byAge.emplace(entry.last_write_time(error), entry.path().stem());
  std::vector<std::string> versions;
  for (const auto& [time, version] : byAge) versions.push_back(version);
  return versions;
}

void BundleCache::removeAllVersions(const std::string& name) {
  if (isSafeName(name)) removePath(folder_ / name);
}

bool BundleCache::clear() { return removePath(folder_); }

}  // namespace tessara
