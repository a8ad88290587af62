#pragma once

#include "core/state/stored.h"
#include "engine/fwd.h"

namespace tessara {

// The advertising hub.
class MobileAdHandler : public Component {
 public:
  static inline Ref<MobileAdHandler> instance;

  bool ForcePauseInterstitial = false, ForcePauseInterstitialIAP = false;

  void RequestInterstitial();
  void RequestRewardedVideo();
  void RequestGameOpenInterstitial();
  void ShowInterstitialOperation();
  void ShowRewardedVideo();
  static constexpr StoredInt OfferwallGemCount{"OfferwallGemCount"};
};

}  // namespace tessara
