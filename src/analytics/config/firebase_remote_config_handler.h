#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// Brings the A/B tests' values from the hosted service into the store, once a launch. A component of the hub object.
class FirebaseRemoteConfigHandler : public Component {
 public:
  void OnInitialise() { restart(configuring, Configure()); }
  // True once this launch's values are cached.
  bool IsInitialised() const { return initialised; }

  // The cached values: this launch's, an earlier launch's, or the defaults.
  static bool AdMobOpenAdActive();
  static int AdMobOpenAdTime();
  static int ABDailyLoginStartLevel();
  static bool ShowPiggyReadyToCollectOnMinValue();
  static int ABWatchAdMinutesButtferTime();      // in seconds
  static int ABWatchAdOverallHourButtferTime();  // in minutes
  static int ABNextPiggyBankStartLevelBuffer();
  static int ABPiggyBankLastLevelTierBuffer();
  static int ABOfferwallAdsLimit();
  static int ABOfferwallAdsRewardGem();
  static int ABToggleLaunchAds();
  static int ABWelcomeBackDaySeven();
  static int ABWelcomeBackDayFourteen();
  static std::string ABLevelEndRewards();

 private:
  // Gives the defaults, fetches, activates. A step that fails is tried again, without going back to an earlier one.
  Routine Configure();

  RoutineHandle configuring;
  bool initialised = false;
};

}  // namespace tessara
