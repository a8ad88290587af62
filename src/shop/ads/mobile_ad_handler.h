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
  void ShowAdInspector();
  void ShowMediationTestSuite();
  void OnClickOfferwallCheatButton();
  void TriggerEventRewardedVideo();
  bool RewardedVideoAvailable() const;
  void ShowInterstitial();
  // The three requests, half a second later.
  void OnSucessRequestRewardVideoAd();
  void RequestInterstitalAdOnLoadingComplete();
  void CoroutineRequestGameOpenInterstitial();
  static constexpr StoredInt LaunchCounter{"GameLaunchCounterQZV4", -1};
  static constexpr StoredInt OfferwallGemCount{"OfferwallGemCount"};
};

}  // namespace tessara
