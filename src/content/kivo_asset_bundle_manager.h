#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/signal.h"

namespace tessara {

class Bundle;

// Loads the level and language bundles, verified against their manifests.
class KivoAssetBundleManager {
 public:
  // Exactly one of the two handlers is called. A bundle that `accept` refuses is a failure, and is not cached.
  static void LoadAssetBundle(const std::string& path, const std::string& bundleName,
                              Callback<std::shared_ptr<Bundle>> onComplete, Callback<> onFailure, bool restartIfFailed,
                              bool useCache, std::function<bool(const Bundle&)> accept);
};

}  // namespace tessara
