#pragma once

#include <string>

#include "core/state/stored.h"
#include "engine/base/date_time.h"
#include "engine/fwd.h"

namespace tessara {

// The daily deals' service: keeps its own web clock, and draws the three slots anew every eight hours.
class DailyRewardsManager : public Component {
 public:
  static inline Ref<DailyRewardsManager> instance;
  static constexpr StoredText nextRefreshDateTimeString{"nextRefreshDateTimeString"};
  static constexpr StoredText lastOpenedDateTime{"lastOpenedDateTime"};
  static constexpr StoredInt HasNewRewardSystem{"hasNewRewardSytem01"};

  bool useLocalTime = false, twoMinutesTimer = false;
  bool receivedTimeFromInternet = false;
  bool newDealsAvailable = false;
  bool videoRequested = false;  // by slot 3, and not yet watched or missed
  DateTime currentInternetTime, nextRefreshTime;

  TimeSpan timeToRefreshRewards() const { return nextRefreshTime - currentInternetTime; }
  // Empty without a network or a web time.
  std::string GetTimeRemainingForNextReward() const;

  // Slots count from 1. A claim is stamped with the period's end, so the next period frees every slot.
  static int CurrentRewardIndex(int slot);
  bool CanClaimReward(int slot) const;
  void ClaimReward(int slot);
  static void ClearClaims();
  static void GenerateRandomRewardsBasedOnProbability();
  void ForceRefreshDeals();

 private:
  void onCreate() override;
  void onFirstFrame() override { GetInternetTime(); }
  void onFrame() override;
  void onFocus(bool focused) override;
  void GetInternetTime();
  Routine Fetch();
  void Schedule(DateTime now);
  void HoldPeriod(DateTime now, TimeSpan period);

  RoutineHandle fetching;
  bool initialised = false;
};

}  // namespace tessara
