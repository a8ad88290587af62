#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/state/stored.h"
#include "engine/fwd.h"
#include "shop/ads/ad_network.h"

namespace tessara {

class GoogleAdManager;

// The advertising hub: decides whether an advert may show now, and from which network.
class MobileAdHandler : public Component {
 public:
  static inline Ref<MobileAdHandler> instance;
  static constexpr StoredInt LaunchCounter{"GameLaunchCounterQZV4", -1};
  static constexpr StoredCount OfferwallGemCount{"OfferwallGemCount"};
  static bool InAppPurchased();

  Ref<GoogleAdManager> googleAdManager;
  Ref<Node> noadObject, nointernetObject;
  bool testMode = false;
  // Each keeps an app-open advert away when the player comes back. A resume clears only the first.
  bool ForcePauseInterstitial = false, ForcePauseInterstitialIAP = false;

  void ShowInterstitial();           // in the menu
  void ShowInterstitialOperation();  // after a level
  void ShowGameOpenInterstitial();
  // The reward comes through OnRewardedVideoSucessful.
  void ShowRewardedVideo();
  bool RewardedVideoAvailable() const;
  // Reports why there is no video.
  void TriggerEventRewardedVideo();

  void RequestInterstitial();
  void RequestRewardedVideo();
  void RequestGameOpenInterstitial();
  void RequestEveryKind();
  // The three requests, half a second after the last call.
  void OnSucessRequestRewardVideoAd() { RequestSoon(rewardedRequest, &MobileAdHandler::RequestRewardedVideo); }
  void RequestInterstitalAdOnLoadingComplete() {
    RequestSoon(interstitialRequest, &MobileAdHandler::RequestInterstitial);
  }
  void CoroutineRequestGameOpenInterstitial() {
    RequestSoon(openRequest, &MobileAdHandler::RequestGameOpenInterstitial);
  }

  // For the network manager.
  static void OnRewardedVideoSucessful();
  // The video was closed early or did not show: the marks that would take a later one are cleared.
  static void OnRewardedVideoMissed();
  static void OnInterstitialSucessful();
  static void MuteGameAudioSources();
  void ResetAdTimer();
  void ResetOpenAdvertismentTimer();

  bool OfferwallAvailable() const;
  void ShowIronsourceOfferwall();
  static void OnSucessUpdatedOfferwallValues();
  static void OnClickOfferwallCheatButton() { OfferwallGemCount += 10; }
  static void ShowAdInspector();
  static void ShowMediationTestSuite() {}
  static void ResetConsent();

 private:
  using Order = std::vector<std::string>;

  void onCreate() override;
  void onFirstFrame() override;
  void onPause(bool paused) override;
  void UpdateCloudNetworkData();
  void AttemptInterstitial(AdPlacement placement, const char* placementType, bool paced);
  bool ShowFirstReady(const Order& order, AdPlacement placement);
  void Request(AdPlacement placement);
  void ReportNoAd(AdPlacement placement) const;
  void ShowNotice(Node& notice, const char* impression);
  bool AdvertsAllowed() const { return launchCounter > 0 && !InAppPurchased(); }
  bool AppOpenAllowed() const;
  void RequestSoon(RoutineHandle& slot, void (MobileAdHandler::*request)());
  Routine AfterHalfASecond(void (MobileAdHandler::*request)());

  std::map<std::string, AdNetwork*> networks;
  AdNetwork inactiveNetwork;
  Order adNetworkSequence{"admob"}, interstitialAdNetworkSequence{"admob"};
  RoutineHandle rewardedRequest, interstitialRequest, openRequest;
  double lastInterstitialShowTime = -179, lastOpenInterstitialTime = 0;
  int launchCounter = 0;
};

}  // namespace tessara
