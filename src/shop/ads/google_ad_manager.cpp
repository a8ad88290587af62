/*
 * Takes adverts from consent through loading and showing to the report on their end. OnInitialise
 * starts the consent check, and StartService loads the first units only once requests are
 * permitted. Present marks a unit as on screen; the advert's notices set flags, and onFrame sees
 * them and calls Finish, which releases the advert, reports it and asks the hub for new ones. One
 * advert at a time can be on screen, since the notice flags are shared by all units.
 */
#include "shop/ads/google_ad_manager.h"

#include "analytics/analytics_handler.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/adverts.h"
#include "platform/consent.h"
#include "platform/settings.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {
namespace {

// What is fixed about a unit. The id is a pointer to a Settings member, so the actual unit id is
// read at each load. The bidding mark goes into the debug lines and does not affect the choice of
// unit.
struct UnitFacts {
  const char* name;
  Advert::Kind kind;
  std::string Settings::*id;
  bool bidding;
};

// In the order of Unit.
constexpr UnitFacts kUnits[] = {
    {"Interstitial", Advert::Kind::Interstitial, &Settings::interstitialUnitID, true},
    {"InterstitialBackup", Advert::Kind::Interstitial, &Settings::interstitialBackupUnitID, false},
    {"InterstitialOperation", Advert::Kind::Interstitial, &Settings::interstitialOperationUnitID, true},
    {"RewardedVideo", Advert::Kind::Rewarded, &Settings::rewardedVideoUnitID, true},
    {"RewardedVideoBackup", Advert::Kind::Rewarded, &Settings::rewardedVideoBackupUnitID, false},
    {"GameOpenInterstitial", Advert::Kind::AppOpen, &Settings::appOpenID, false}};

const char* biddingOf(const UnitFacts& unit) { return unit.bidding ? "bidding" : "non bidding"; }

}  // namespace

void GoogleAdManager::Debug(const std::string& line) const {
  if (mobileAdHandler->testMode) logDebug("GoogleAdManager  {}", line);
}

bool GoogleAdManager::CanRequestAdsUMP() {
  return consent_service::status() == consent_service::Status::Obtained ||
         consent_service::status() == consent_service::Status::NotRequired;
}

// Any status other than Obtained is left alone.
void GoogleAdManager::ResetConsent() {
  if (consent_service::status() == consent_service::Status::Obtained) consent_service::reset();
}

void GoogleAdManager::OnInitialise(int launches, bool interstitialActive, bool rewardedActive) {
  // Later calls do nothing, so the flags of the first call hold for the whole run. They are set
  // before the consent update, because Load checks them through Active.
  if (std::exchange(isInitialised, true)) return;
  launchCounter = launches;
  awsInterstitialActive = interstitialActive;
  awsRewardedActive = rewardedActive;
  consent_service::update({this, [this](const std::string& error) { AfterConsentUpdate(error); }});
}

// Whatever stops here leaves the run without adverts.
void GoogleAdManager::AfterConsentUpdate(const std::string& error) {
  // Tested before the error: if the status already permits requests, a failed update does not keep
  // adverts from starting.
  if (CanRequestAdsUMP()) return StartService();
  if (!error.empty()) return Debug(error);
  consent_service::showFormIfRequired({this, [this](const std::string& formError) {
                                         if (!formError.empty()) return Debug(formError);
                                         if (CanRequestAdsUMP()) StartService();
                                       }});
}

void GoogleAdManager::StartService() {
  // Partners are told before the service is initialised and the first adverts are requested.
  // NotRequired also starts the service, but passes over this loop.
  if (consent_service::status() == consent_service::Status::Obtained)
    for (const std::string partner : {"AppLovin", "DTExchange", "IronSource", "gdpr.consent", "Pangle"})
      if (!advert_service::tellPartnerOfConsent(partner)) Debug("Consent did not reach " + partner);
  Debug(fmt::format("Consent {}, privacy options required: {}", consent_service::statusName(),
                    consent_service::privacyOptionsRequired()));
  advert_service::initialise();
  // Only here are the backups and the bidding interstitial loaded: each serves one advert a run.
  if (launchCounter > 0)
    for (const Unit unit : {InterstitialBackup, Interstitial}) Load(unit);
  // Rewarded units do not depend on the launch counter, only on their own active flag, which Load
  // checks.
  for (const Unit unit : {RewardedBackup, Rewarded}) Load(unit);
}

// The order is the preference: Show presents the first unit that is ready, so a backup is used
// when those before it have nothing.
std::vector<GoogleAdManager::Unit> GoogleAdManager::UnitsFor(AdPlacement placement) {
  if (placement == AdPlacement::Rewarded) return {Rewarded, RewardedBackup};
  if (placement == AdPlacement::Menu) return {Interstitial, InterstitialBackup};
  return {Interstitial, InterstitialOperation, InterstitialBackup};
}

// The app-open unit has no flag from the network orders; being initialised is enough for it.
bool GoogleAdManager::Active(Unit unit) const {
  return isInitialised && (unit == AppOpen || (IsRewarded(unit) ? awsRewardedActive : awsInterstitialActive));
}

bool GoogleAdManager::Ready(Unit unit) const {
  return Active(unit) && units[unit].advert && units[unit].advert->canShow();
}

bool GoogleAdManager::CanShow(AdPlacement placement) const {
  return std::ranges::any_of(UnitsFor(placement), [this](Unit unit) { return Ready(unit); });
}

bool GoogleAdManager::IsLoading(AdPlacement placement) const {
  // Request loads InterstitialOperation for the menu as well, and the menu's own list lacks that
  // unit. Asking with the level's list lets such a load be seen.
  const auto candidates = UnitsFor(placement == AdPlacement::Menu ? AdPlacement::Level : placement);
  return std::ranges::any_of(candidates, [this](Unit unit) { return units[unit].loading; });
}

void GoogleAdManager::Request(AdPlacement placement) {
  Load(placement == AdPlacement::Rewarded ? Rewarded : InterstitialOperation);
}

// Does nothing if the unit is inactive, already loading or on screen, or if consent is lacking.
// The on-screen test protects the advert being shown, whose slot would be overwritten below. A
// purchase stops interstitial units here, but not rewarded or app-open ones.
void GoogleAdManager::Load(Unit unit) {
  const UnitFacts& facts = kUnits[unit];
  if (!Active(unit) || units[unit].loading || onScreen == unit || !CanRequestAdsUMP()) return;
  if (facts.kind == Advert::Kind::Interstitial && MobileAdHandler::InAppPurchased()) return;
  // Drops an advert still held in the slot, so callers first check that none is ready.
  units[unit] = {.loading = true};
  Debug(fmt::format("Request{} Requested - {}", facts.name, biddingOf(facts)));
  advert_service::load(
      facts.kind, settings().*facts.id,
      {this, [this, unit, &facts](std::shared_ptr<Advert> advert) {
         Debug(fmt::format("Request{} {} - {}", facts.name, advert ? "Loaded" : "Fail", biddingOf(facts)));
         // Ends the loading state in both cases. After a failure the advert is null, so Ready is
         // false and a later request may try again.
         units[unit] = {advert};
         if (advert) Listen(unit, *advert);
       }});
}

// The handlers only record what happened. Acting is left to onFrame, so releasing the advert and
// calling the hub do not take place inside the advert's own notice.
void GoogleAdManager::Listen(Unit unit, Advert& advert) {
  advert.onPaid.add(this, [this, unit](const std::optional<AdvertRevenue>& revenue) {
    mobileAdUnitId = settings().*kUnits[unit].id;
    mobileAdValue = revenue ? std::to_string(revenue->micros) : "na";
    mobileAdPrecisionType = revenue ? revenue->precision : "na";
    mobileAdCurrencyCode = revenue ? revenue->currencyCode : "na";
  });
  advert.onClicked.add(this, [this] { mobileAdClicked = true; });
  advert.onRewarded.add(this, [this] { rewardedVideoCompleted = true; });
  advert.onClosed.add(this, [this] { mobileAdClosed = true; });
  advert.onFailedToShow.add(this, [this] { mobileAdFailed = true; });
}

void GoogleAdManager::Show(AdPlacement placement) {
  for (const Unit unit : UnitsFor(placement))
    if (Ready(unit) && !AdsInProgress()) return Present(unit);
}

void GoogleAdManager::ShowGameOpenInterstitial() {
  if (Ready(AppOpen) && !AdsInProgress()) Present(AppOpen);
}

// The unit must be Ready and no other advert in progress; both callers check this, and the slot is
// dereferenced without a test.
void GoogleAdManager::Present(Unit unit) {
  Advert& advert = *units[unit].advert;
  Debug(fmt::format("Show{0} CanShow{0} - {1}", kUnits[unit].name, biddingOf(kUnits[unit])));
  mobileAdValue = mobileAdPrecisionType = "na";
  if (unit == Interstitial || unit == Rewarded || unit == AppOpen) mobileAdCurrencyCode = mobileAdUnitId = "na";
  // Cleared before the unit goes on screen. A mobileAdClosed left from the previous advert would
  // make onFrame finish this one at once.
  mobileAdClosed = mobileAdFailed = rewardedVideoCompleted = false;
  onScreen = unit;
  if (kUnits[unit].kind == Advert::Kind::Interstitial) mobileAdHandler->ResetAdTimer();
  MobileAdHandler::MuteGameAudioSources();
  // The advert's own pause and resume would otherwise look like a return to the game and could
  // bring up an app-open advert.
  mobileAdHandler->ForcePauseInterstitial = true;
  if (!advert.responseId.empty() && !advert.adapterClassName.empty())
    mobileAdProvider = GetProviderName(advert.adapterClassName, advert.sourceName);
  if (unit == AppOpen) mobileAdProvider += " NB";
  advert.show();
}

// Turns an adapter's class name into a label for analytics. The first fragment found in the
// lower-cased name wins: "UnityAdapter" with source "Main" gives "Unity - Main". An unknown
// "MyAdapter" stays "myadapter", and an empty source adds nothing.
std::string GoogleAdManager::GetProviderName(const std::string& adapterClassName, const std::string& sourceName) {
  constexpr std::pair<const char*, const char*> kLabels[] = {
      {"pangle", "Pangle"},         {"adcolony", "AdColony"}, {"applovin", "AppLovin"}, {"chartboost", "Chartboost"},
      {"dtexchange", "DTExchange"}, {"fyber", "DTExchange"},  {"inmobi", "InMobi"},     {"ironsource", "IronSource"},
      {"vungle", "Vungle"},         {"liftoff", "Vungle"},    {"facebook", "Facebook"}, {"meta", "Facebook"},
      {"audience", "Facebook"},     {"unity", "Unity"},       {"admob", "AdMob"}};
  std::string label = toLower(adapterClassName);
  const auto* known = std::ranges::find_if(kLabels, [&](const auto& each) { return contains(label, each.first); });
  if (known != std::end(kLabels)) label = known->second;
  return sourceName.empty() ? label : label + " - " + sourceName;
}

void GoogleAdManager::onFrame() {
  // onScreen is emptied before Finish runs, so that AdsInProgress is already false and Load
  // accepts the same unit again.
  if (AdsInProgress() && (mobileAdClosed || mobileAdFailed)) Finish(std::exchange(onScreen, None));
}

void GoogleAdManager::Finish(Unit unit) {
  MobileAdHandler& hub = *mobileAdHandler;
  // Only rewarded units can be skipped: a failure or a close without the reward counts, while a
  // closed interstitial gives false.
  const bool skipped = IsRewarded(unit) && (mobileAdFailed || !rewardedVideoCompleted);
  // Released before the new requests below, since the hub passes over a network that can still
  // show something.
  units[unit].advert.reset();
  MobileAdHandler::OnInterstitialSucessful();
  if (mobileAdFailed) {
    hub.ForcePauseInterstitial = false;  // no resume is coming to clear it
  } else {
    if (unit == AppOpen) hub.ResetOpenAdvertismentTimer();
    // Already reset in Present; resetting at the close keeps a long advert from using up the
    // interval.
    if (kUnits[unit].kind == Advert::Kind::Interstitial) hub.ResetAdTimer();
    analytics().LogFirebaseEvent_AdViewComplete(mobileAdClicked, mobileAdProvider, mobileAdValue, mobileAdPrecisionType,
                                                skipped, mobileAdUnitId, mobileAdCurrencyCode, "admob");
  }
  mobileAdClicked = false;
  hub.CoroutineRequestGameOpenInterstitial();
  // An app-open advert asks only for its own successor and has no reward to announce.
  if (unit == AppOpen) return;
  hub.RequestInterstitalAdOnLoadingComplete();
  hub.OnSucessRequestRewardVideoAd();
  if (IsRewarded(unit))
    skipped ? MobileAdHandler::OnRewardedVideoMissed() : MobileAdHandler::OnRewardedVideoSucessful();
}

}  // namespace tessara
