#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include "engine/base/signal.h"
#include "engine/io/bundle.h"

namespace tessara {

class Bundle;

// Which build of a bundle its host offers.
struct BundleManifest {
  std::uint32_t crc = 0;  // 0: none
  std::string hash;       // empty: none
};
// Empty for a text of fewer than six lines.
std::optional<BundleManifest> readBundleManifest(std::string_view text);

// Loads the level and language bundles, verified against their manifests. Downloads run on the level catalogue.
class KivoAssetBundleManager {
 public:
  using OnBundle = Callback<std::shared_ptr<Bundle>>;

  // Exactly one of the two handlers is called. A bundle that `accept` refuses is a failure, and is not cached.
  static void LoadAssetBundle(const std::string& path, const std::string& bundleName, OnBundle onComplete,
                              Callback<> onFailure, bool restartIfFailed, bool useCache, ContentCheck accept = {});
  static void ReloadAssetBundle(const std::string& name, OnBundle onComplete, Callback<> onFailure);
  static void UnloadAssetBundle(const std::string& name);

  static std::shared_ptr<Bundle> GetBundle(const std::string& name);
  // The bundle cache holds a build of it, whole.
  static bool IsCached(const std::string& name);
  static std::optional<std::string> GetAsset(const std::string& bundleName, const std::string& assetName);
  static std::optional<std::string> GetAsset(const std::shared_ptr<Bundle>& bundle, const std::string& assetName);
  static std::map<std::string, bool> GetBundleActivity();

  // Loads the bundle "AssetBundles" and then each one that it lists, a name to a line. When that first one fails, and a
  // subfolder is given, the copies shipped in that folder are loaded instead.
  static void DownloadAllWithManifest(const std::string& address, const std::string& subfolder);
  // Of that load; -1 before there was one.
  static float Progress();
  static bool IsDone();

 private:
  static void CheckStreamingAssets(const std::string& subfolder);
  static void LoadListed(const std::string& path, Callback<> onFailure);
  static void OnCompleteManifest(const std::string& path, const std::shared_ptr<Bundle>& bundle);
};

}  // namespace tessara
