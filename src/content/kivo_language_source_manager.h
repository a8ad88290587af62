#pragma once

#include "core/state/stored.h"
#include "engine/fwd.h"

namespace tessara {

class Bundle;

// Installs a newer set of texts from the language bundle, when the live settings name one.
class KivoLanguageSourceManager : public Component {
 public:
  static inline Ref<KivoLanguageSourceManager> Instance;
  static constexpr StoredInt GameLanguageBundleVersionNumber{
      "GameLanguageBundleVersionNumber", 0, {.key = withAppVersion}};
  static constexpr StoredFlag GameLanguageBundleCached{"GameLanguageBundleCached", false, {.key = withAppVersion}};

  std::string bundleName = "language";

 private:
  void onCreate() override;
  void onFirstFrame() override { start(Load()); }
  Routine Load();
  static bool IsRemoteFetchPending();
  static bool HoldsPlayersTexts(const Bundle& bundle);
  void OnComplete(std::shared_ptr<Bundle> bundle);
  static void OnFailure();

  int tempRemoteLanguageBundleVersionNumber = 0;
};

}  // namespace tessara
