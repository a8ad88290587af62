#pragma once

#include <cmath>
#include <string>

namespace tessara {

// One downloadable room. Its address ends in its name in lower case, which is how the bundle cache knows it.
struct AssetBundleInfo {
  std::string bundleName;
  std::string urlAndroidAmazon;
  int version = 1;
  std::string levelToLoad;
  float sizsToDownloadInMBAndroid = 0;

  const std::string& url() const { return urlAndroidAmazon; }
  float sizsToDownloadInMB() const { return std::ceil(sizsToDownloadInMBAndroid); }
  // A request for it has ended, well or badly; only the cache says whether it is there.
  bool isAssetBundleDownloaded() const;
  bool IsCached() const;

  static std::string DownloadedKey(const std::string& name, int version);
};

}  // namespace tessara
