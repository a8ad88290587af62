/*
 * Runs a routine that gives the A/B service its defaults, fetches, activates, and then copies the
 * active values into the store. The table of AbNumber entries drives the default that is sent, the
 * value that is cached and the value that is read back. The static getters read the store alone,
 * so they can be called before the routine ends and then give an older value or the fallback.
 */
#include "analytics/config/firebase_remote_config_handler.h"

#include "core/state/game_constants.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/store.h"
#include "platform/ab_service.h"
#include "platform/analytics_services.h"
#include "platform/settings.h"

namespace tessara {
namespace {

// A number that is being tested: its names at the service and in the store, and its default.
struct AbNumber {
  // AsFlag stores 1 for a value of exactly 1 and 0 for any other number, so 2 is stored as 0.
  // WhileNewPlayer leaves the stored number alone once the player is past level 3.
  enum Rule { Always, AsFlag, WhileNewPlayer };
  const char* remoteKey;
  const char* storedKey;
  int fallback;
  Rule rule = Always;

  int cached() const { return store().getInt(storedKey, fallback); }
};

constexpr AbNumber kOpenAdActive{"admob_open_ad_active", "AdMobOpenAdActive", 1, AbNumber::AsFlag};
constexpr AbNumber kOpenAdTime{"admob_open_ad_time", "AdMobOpenAdTime", 5};
constexpr AbNumber kLoginLevel{"daily_login_start_level", "ABDailyLoginStartLevel", 12, AbNumber::WhileNewPlayer};
constexpr AbNumber kPiggyAtMinimum{"enable_readytocollect_onminvalue", "SPRTCOMinValue", 0, AbNumber::AsFlag};
// Counted in seconds, whatever the stored name says: 300 is five minutes. The next one is in
// minutes, so 480 is eight hours.
constexpr AbNumber kAdRest{"offerwall_ads_buffer", "ABWatchAdMinutesButtferTime", 300};
constexpr AbNumber kCycleRest{"offerwall_ads_overall_buffer", "ABWatchAdOverallHourButtferTime", 480};
constexpr AbNumber kPiggyRest{"piggy_bank_trigger_buffer_level", "ABNextPiggyBankStartLevelBuffer", 100};
constexpr AbNumber kLastPiggyRest{"piggy_buffer_level_last_tier", "ABPiggyBankLastLevelTierBuffer", 100};
constexpr AbNumber kAdsPerCycle{"offerwall_ads_limit", "ABOfferwallAdsLimit", 3};
constexpr AbNumber kGemsPerAd{"offerwall_ads_reward_gem", "ABOfferwallAdsRewardGem", 20};
constexpr AbNumber kLaunchAds{"toggle_launch_ads", "ABToggleLaunchAds", 1};
constexpr AbNumber kFirstGiftDays{"welcome_back_seven", "ABWelcomeBackDaySeven", 7};
constexpr AbNumber kSecondGiftDays{"welcome_back_fourteen", "ABWelcomeBackDayFourteen", 14};

// A number left out of this list gets no default at the service and is not refreshed, though its
// getter would still compile and answer.
constexpr AbNumber kNumbers[] = {kOpenAdActive, kOpenAdTime,    kLoginLevel,    kPiggyAtMinimum, kAdRest,
                                 kCycleRest,    kPiggyRest,     kLastPiggyRest, kAdsPerCycle,    kGemsPerAd,
                                 kLaunchAds,    kFirstGiftDays, kSecondGiftDays};
constexpr auto kRewardsRemoteKey = "level_end_rewards";
constexpr auto kRewardsStoredKey = "ABLevelEndRewards";

// Only these join the daily-login test; the others keep the start level they were given.
bool isNewPlayer() { return GameConstants::Level <= 3; }

Json defaults() {
  Json values;
  for (const AbNumber& number : kNumbers) values[number.remoteKey] = number.fallback;
  values[kRewardsRemoteKey] = "";
  return values;
}

std::string activeValue(const char* remoteKey) {
  const std::string text = abService().text(remoteKey);
  if (settings().testBuild()) logDebug("A/B testing : {} {}", remoteKey, text);
  return text;
}

void cacheValues() {
  for (const AbNumber& number : kNumbers) {
    const auto value = parseInt(activeValue(number.remoteKey));
    // Text that does not parse as a number leaves the last stored value in place.
    if (!value || (number.rule == AbNumber::WhileNewPlayer && !isNewPlayer())) continue;
    store().setInt(number.storedKey, number.rule == AbNumber::AsFlag ? *value == 1 : *value);
  }
  // An empty text does not overwrite the rewards that an earlier launch stored.
  if (const std::string text = activeValue(kRewardsRemoteKey); !text.empty()) store().setText(kRewardsStoredKey, text);
}

Routine settle() {
  co_await endOfFrame();
  co_await seconds(0.5);
}

// Waits for the task, and after a failure for the pause before the next try.
Routine finish(ServiceTask task) {
  co_await task.ended();
  co_await endOfFrame();
  if (!task.succeeded()) co_await seconds(5);
}

Routine giveDefaults() {
  for (;;) {
    co_await settle();
    if (isNewPlayer()) analytics_service::logEvent("ab_dailylogin");
    // Until the tutorial is complete, each try is put off by 8 seconds on top of the pause in
    // settle.
    if (!GameConstants::TutorialComplete) co_await seconds(8);
    const ServiceTask task = abService().setDefaults(defaults());
    co_await finish(task);
    if (task.succeeded()) co_return;
  }
}

// Takes the step as a member pointer, so that fetch and activate share one loop. The number of
// tries has no limit: while the step keeps failing, Configure stays here and IsInitialised stays
// false.
Routine callUntilItSucceeds(ServiceTask (AbService::*call)()) {
  for (;;) {
    co_await settle();
    const ServiceTask task = (abService().*call)();
    co_await finish(task);
    if (task.succeeded()) co_return;
  }
}

}  // namespace

Routine FirebaseRemoteConfigHandler::Configure() {
  co_await giveDefaults();
  co_await callUntilItSucceeds(&AbService::fetch);
  co_await callUntilItSucceeds(&AbService::activate);
  // Has to follow the activation, since it reads the active values, and to precede the flag that
  // reports them as cached.
  cacheValues();
  initialised = true;
}

// With nothing stored, the fallback of 1 makes this true.
bool FirebaseRemoteConfigHandler::AdMobOpenAdActive() { return kOpenAdActive.cached() == 1; }
int FirebaseRemoteConfigHandler::AdMobOpenAdTime() { return kOpenAdTime.cached(); }
int FirebaseRemoteConfigHandler::ABDailyLoginStartLevel() { return kLoginLevel.cached(); }
bool FirebaseRemoteConfigHandler::ShowPiggyReadyToCollectOnMinValue() { return kPiggyAtMinimum.cached() == 1; }
int FirebaseRemoteConfigHandler::ABWatchAdMinutesButtferTime() { return kAdRest.cached(); }
int FirebaseRemoteConfigHandler::ABWatchAdOverallHourButtferTime() { return kCycleRest.cached(); }
int FirebaseRemoteConfigHandler::ABNextPiggyBankStartLevelBuffer() { return kPiggyRest.cached(); }
int FirebaseRemoteConfigHandler::ABPiggyBankLastLevelTierBuffer() { return kLastPiggyRest.cached(); }
int FirebaseRemoteConfigHandler::ABOfferwallAdsLimit() { return kAdsPerCycle.cached(); }
int FirebaseRemoteConfigHandler::ABOfferwallAdsRewardGem() { return kGemsPerAd.cached(); }
int FirebaseRemoteConfigHandler::ABToggleLaunchAds() { return kLaunchAds.cached(); }
int FirebaseRemoteConfigHandler::ABWelcomeBackDaySeven() { return kFirstGiftDays.cached(); }
int FirebaseRemoteConfigHandler::ABWelcomeBackDayFourteen() { return kSecondGiftDays.cached(); }
std::string FirebaseRemoteConfigHandler::ABLevelEndRewards() { return store().getText(kRewardsStoredKey); }

}  // namespace tessara
