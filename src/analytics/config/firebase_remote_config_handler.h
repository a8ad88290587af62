#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// Brings the A/B tests' values from the hosted service into the store, once a launch. A component of the hub object.
class FirebaseRemoteConfigHandler : public Component {
 public:
  void OnInitialise() { ConfigFirebase1(); }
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
  // The three steps. Each starts the next, or itself again after a failure.
  void ConfigFirebase1() { restart(steps[0], SetDefaults()); }
  void ConfigFirebase2() { restart(steps[1], Fetch()); }
  void ConfigFirebase3() { restart(steps[2], Activate()); }
  Routine SetDefaults();
  Routine Fetch();
  Routine Activate();

  RoutineHandle steps[3];
  bool initialised = false;
};

}  // namespace tessara
