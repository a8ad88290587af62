/*
 * Declares the manager that the ad hub uses in two ways: through the AdNetwork interface for menu,
 * level and rewarded adverts, and directly for app-open ones, which have no AdPlacement.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/fwd.h"
#include "shop/ads/ad_network.h"

namespace tessara {

class Advert;
class MobileAdHandler;

// The one network that serves adverts. It settles consent, keeps six units loaded, and turns the service's notices,
// which only set fields, into calls on the hub once the game has resumed.
class GoogleAdManager : public Component, public AdNetwork {
 public:
  // Has to be set before OnInitialise, as the manager uses it without a null test.
  Ref<MobileAdHandler> mobileAdHandler;

  void OnInitialise(int launchCounter, bool interstitialActive, bool rewardedActive) override;
  bool CanShow(AdPlacement placement) const override;
  bool IsLoading(AdPlacement placement) const override;
  void Request(AdPlacement placement) override;
  void Show(AdPlacement placement) override;

  bool canShowGameOpenInterstitial() const { return Ready(AppOpen); }
  bool appOpenAdLoadingInProcess() const { return units[AppOpen].loading; }
  void RequestGameOpenInterstitial() { Load(AppOpen); }
  void ShowGameOpenInterstitial();
  bool AdsInProgress() const { return onScreen != None; }

  static bool CanRequestAdsUMP();
  static void ResetConsent();
  static std::string GetProviderName(const std::string& adapterClassName, const std::string& sourceName);

 private:
  // The values index both units and the table of unit facts, so a change in order must be made in
  // both. None stays last: as 6 it is the size of the array and also means that nothing is on
  // screen.
  enum Unit { Interstitial, InterstitialBackup, InterstitialOperation, Rewarded, RewardedBackup, AppOpen, None };
  // Empty, loading or holding an advert. Load replaces the whole slot, so loading is never true
  // while an advert is held.
  struct Slot {
    std::shared_ptr<Advert> advert;
    bool loading = false;
  };

  static std::vector<Unit> UnitsFor(AdPlacement placement);
  static bool IsRewarded(Unit unit) { return unit == Rewarded || unit == RewardedBackup; }
  void onFrame() override;
  void AfterConsentUpdate(const std::string& error);
  void StartService();
  bool Active(Unit unit) const;
  bool Ready(Unit unit) const;
  void Load(Unit unit);
  void Listen(Unit unit, Advert& advert);
  void Present(Unit unit);
  void Finish(Unit unit);
  void Debug(const std::string& line) const;

  std::array<Slot, None> units;
  Unit onScreen = None;
  int launchCounter = 0;
  bool isInitialised = false, awsInterstitialActive = false, awsRewardedActive = false;
  // Written by the advert's notices and read in onFrame and Finish. The click flag is cleared in
  // Finish, the other three in Present.
  bool mobileAdClosed = false, mobileAdFailed = false, mobileAdClicked = false, rewardedVideoCompleted = false;
  std::string mobileAdProvider = "admob";
  std::string mobileAdValue = "na", mobileAdPrecisionType = "na", mobileAdCurrencyCode = "na", mobileAdUnitId = "na";
};

}  // namespace tessara
