/*
 * Decides when an advert may be shown and which network is asked. Each attempt names itself for
 * analytics, passes the checks on purchase, connection and interval, and then goes through the
 * networks in the order given by remote configuration. If none is ready, the miss is reported and
 * a new advert requested. The Google manager calls back to restart the timers, guard the next
 * resume and ask for replacements. App-open adverts go straight to that manager, outside the
 * network orders.
 */
#include "shop/ads/mobile_ad_handler.h"

#include "analytics/analytics_handler.h"
#include "analytics/config/firebase_remote_config_handler.h"
#include "analytics/config/remote_config_handler.h"
#include "core/audio/audio_manager.h"
#include "core/framework/persistent.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/base/log.h"
#include "engine/io/clock.h"
#include "engine/io/web.h"
#include "platform/adverts.h"
#include "shop/ads/google_ad_manager.h"
#include "shop/piggy/piggy_bank_manager.h"

namespace tessara {
namespace {

using AB = FirebaseRemoteConfigHandler;

double now() { return deviceClock().realTime(); }

// Names the attempt for analytics. False, and reported, when offline.
bool beginAttempt(const char* placementType) {
  // Set before the connection test, so that the offline report already carries this placement.
  analytics().adsPlacementType = placementType;
  if (!web().reachable()) analytics().LogFirebaseEvent_NoAdScreenViewed("no.network");
  return web().reachable();
}

// A missing piggy bank manager or a remote value of 0 or less gives 179: after an advert at 100,
// the next paced one can come from 279 on.
double interstitialInterval() {
  const float remote = PiggyBankManager::Instance ? PiggyBankManager::Instance->InterstitialAdInterval : 0;
  return remote > 0 ? remote : 179;
}

}  // namespace

bool MobileAdHandler::InAppPurchased() { return GameConstants::NoAdsPurchased > 0; }

void MobileAdHandler::onCreate() {
  // A duplicate stops here, before its network table is filled.
  if (!becomePersistentInstance(instance, *this)) return;
  networks = {{"admob", googleAdManager.get()},
              {"applovin", &inactiveNetwork},
              {"vungle", &inactiveNetwork},
              {"chartboost", &inactiveNetwork}};
}

// Which networks start, and for what, is settled here. Later orders only change who is asked first.
void MobileAdHandler::onFirstFrame() {
  testMode = DontDestroy::instance && DontDestroy::instance->TestMode;
  LaunchCounter += 1;
  // Counted up first, so the number handed to the networks includes this launch.
  launchCounter = LaunchCounter;
  // Has to precede the loop, because a network named in neither order is not initialised.
  UpdateCloudNetworkData();
  for (const auto& [key, network] : networks) {
    const bool rewarded = std::ranges::count(adNetworkSequence, key),
               interstitial = std::ranges::count(interstitialAdNetworkSequence, key);
    if (rewarded || interstitial) network->OnInitialise(launchCounter, interstitial, rewarded);
  }
}

// An empty remote order keeps the one already in use, so missing configuration does not leave the
// hub without networks.
void MobileAdHandler::UpdateCloudNetworkData() {
  const auto& remote = RemoteConfigHandler::Instance;
  if (remote && !remote->AdNetworkSequence.empty()) adNetworkSequence = remote->AdNetworkSequence;
  if (remote && !remote->InterstitialAdNetworkSequence.empty())
    interstitialAdNetworkSequence = remote->InterstitialAdNetworkSequence;
}

void MobileAdHandler::onPause(bool paused) {
  // The app-open interval counts from the moment of leaving, so a short absence brings no advert
  // on return.
  if (paused) return ResetOpenAdvertismentTimer();
  if (!ForcePauseInterstitial && !ForcePauseInterstitialIAP && !googleAdManager->AdsInProgress())
    ShowGameOpenInterstitial();
  // The flag covers a single resume. ForcePauseInterstitialIAP is not cleared here.
  ForcePauseInterstitial = false;
}

bool MobileAdHandler::ShowFirstReady(const Order& order, AdPlacement placement) {
  for (const std::string& key : order) {
    // Tested with contains first: indexing with an unknown key would add a null network, which the
    // loops over networks would then dereference.
    if (!networks.contains(key) || !networks[key]->CanShow(placement)) continue;
    analytics().LogFirebaseEvent_AdViewStart();
    networks[key]->Show(placement);
    return true;
  }
  return false;
}

// Tells an advert still on its way ("requested") from none being loaded at all ("no.fill").
void MobileAdHandler::ReportNoAd(AdPlacement placement) const {
  const bool loading =
      std::ranges::any_of(networks, [&](const auto& each) { return each.second->IsLoading(placement); });
  analytics().LogFirebaseEvent_NoAdScreenViewed(loading ? "requested" : "no.fill");
}

void MobileAdHandler::ShowInterstitial() {
  if (AB::ABToggleLaunchAds() != 0) AttemptInterstitial(AdPlacement::Menu, "main.menu.interstitial", true);
}

void MobileAdHandler::ShowInterstitialOperation() {
  AttemptInterstitial(AdPlacement::Level, "word.game.interstitial",
                      !DontDestroy::instance || !DontDestroy::instance->EventTestMode);
}

// An attempt offline is reported even within the interval, while one that is merely too early ends
// without a report. Unpaced attempts skip the interval only, not the checks before it.
void MobileAdHandler::AttemptInterstitial(AdPlacement placement, const char* placementType, bool paced) {
  if (!AdvertsAllowed() || !beginAttempt(placementType)) return;
  if (paced && now() < lastInterstitialShowTime + interstitialInterval()) return;
  UpdateCloudNetworkData();
  if (testMode) logDebug("GoogleAdManager  ShowInterstitial{}", placement == AdPlacement::Level ? "Operation" : "");
  if (ShowFirstReady(interstitialAdNetworkSequence, placement)) return;
  // Reported before the new request; the other way round, that request would itself count as
  // loading and turn "no.fill" into "requested".
  ReportNoAd(placement);
  RequestInterstitial();
}

bool MobileAdHandler::AppOpenAllowed() const {
  return AdvertsAllowed() && GameConstants::TutorialComplete && AB::AdMobOpenAdActive();
}

void MobileAdHandler::ShowGameOpenInterstitial() {
  if (!AppOpenAllowed() || !beginAttempt("open.ads")) return;
  // Falls back to 5 when the remote value is not positive: after leaving at 100, a return at 103
  // shows nothing and one at 105 may.
  if (now() < lastOpenInterstitialTime + (AB::AdMobOpenAdTime() > 0 ? AB::AdMobOpenAdTime() : 5)) return;
  if (testMode) logDebug("GoogleAdManager  ShowGameOpenInterstitial");
  if (googleAdManager->canShowGameOpenInterstitial()) {
    analytics().LogFirebaseEvent_AdViewStart();
    return googleAdManager->ShowGameOpenInterstitial();
  }
  analytics().LogFirebaseEvent_NoAdScreenViewed(googleAdManager->appOpenAdLoadingInProcess() ? "requested" : "no.fill");
  RequestGameOpenInterstitial();
}

// Has no interval and no purchase check, as the player asks for this advert. When none can be
// shown, a notice appears and the attempt ends as missed.
void MobileAdHandler::ShowRewardedVideo() {
  analytics().adsPlacementType = "rewarded";
  if (!web().reachable()) return ShowNotice(*nointernetObject, "no.network.panel");
  if (testMode) logDebug("GoogleAdManager  ShowRewardedVideo");
  UpdateCloudNetworkData();
  if (ShowFirstReady(adNetworkSequence, AdPlacement::Rewarded)) return;
  ShowNotice(*noadObject, "no.ads.panel");
  RequestRewardedVideo();
}

// Besides showing the panel, records why there was no advert and sends the same missed signal as a
// rewarded advert closed early.
void MobileAdHandler::ShowNotice(Node& notice, const char* impression) {
  analytics().LogFirebaseEvent_Impression(impression);
  notice.setActive(true);
  AudioManager::PlayOneShot(Sound::BUTTON);
  TriggerEventRewardedVideo();
  OnRewardedVideoMissed();
}

// Asks all networks, whatever the current order says.
bool MobileAdHandler::RewardedVideoAvailable() const {
  return web().reachable() &&
         std::ranges::any_of(networks, [](const auto& each) { return each.second->CanShow(AdPlacement::Rewarded); });
}

void MobileAdHandler::TriggerEventRewardedVideo() {
  if (beginAttempt("rewarded")) ReportNoAd(AdPlacement::Rewarded);
}

// A network that can already show this placement is passed over, which keeps its loaded advert
// from being replaced.
void MobileAdHandler::Request(AdPlacement placement) {
  for (const auto& [key, network] : networks)
    if (web().reachable() && !network->CanShow(placement)) network->Request(placement);
}

void MobileAdHandler::RequestInterstitial() {
  if (AdvertsAllowed()) Request(AdPlacement::Level);
}

void MobileAdHandler::RequestRewardedVideo() { Request(AdPlacement::Rewarded); }

void MobileAdHandler::RequestEveryKind() {
  RequestInterstitial();
  RequestRewardedVideo();
  RequestGameOpenInterstitial();
}

void MobileAdHandler::RequestGameOpenInterstitial() {
  if (AppOpenAllowed() && web().reachable() && !googleAdManager->canShowGameOpenInterstitial())
    googleAdManager->RequestGameOpenInterstitial();
}

void MobileAdHandler::RequestSoon(RoutineHandle& slot, void (MobileAdHandler::*request)()) {
  restart(slot, AfterHalfASecond(request));
}

Routine MobileAdHandler::AfterHalfASecond(void (MobileAdHandler::*request)()) {
  // The request runs its own checks after the wait, so a purchase or lost connection in between
  // still counts.
  co_await seconds(0.5);
  (this->*request)();
}

// Whole seconds are kept: 100.9 is stored as 100, so an interval may end up to a second early.
void MobileAdHandler::ResetAdTimer() { lastInterstitialShowTime = std::trunc(now()); }
void MobileAdHandler::ResetOpenAdvertismentTimer() { lastOpenInterstitialTime = std::trunc(now()); }
// Despite its name, the Google manager calls this after rewarded and failed adverts too, to follow
// up the muting done before the show.
void MobileAdHandler::OnInterstitialSucessful() { AudioManager::UpdateMusicVolume(); }
void MobileAdHandler::MuteGameAudioSources() { AudioManager::MuteGameAudioSources(); }

bool MobileAdHandler::OfferwallAvailable() const { return web().reachable() && inactiveNetwork.CanShowOfferwall(); }

void MobileAdHandler::ShowIronsourceOfferwall() {
  if (inactiveNetwork.CanShowOfferwall()) inactiveNetwork.ShowOfferwall();
}

void MobileAdHandler::ShowAdInspector() { advert_service::showInspector(); }
void MobileAdHandler::ResetConsent() { GoogleAdManager::ResetConsent(); }

}  // namespace tessara
