#pragma once

#include <array>

#include "rewards/events/reward_h.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/quests/quest_store.h"

namespace tessara {

// A gift that a number of stars unlocks.
struct RewardQuests {
  int rewardAt;
  RewardH::AllRewards curType;
  int rewardValue;  // of any kind but gems
  RolledInt gems;
  const char* picture;  // with "_open" after it, the opened one

  QuestGift Gift() const;
};

// The day's or the week's stars, and their three tiers in rising order.
struct StarTiers {
  static constexpr int kCount = 3;

  const char* name;
  const StoredInt& stars;
  const char* claimedPrefix;
  StoredGifts waiting;  // shown on the quest screen, and not yet paid
  std::array<RewardQuests, kCount> tiers;

  bool Reached(int tier) const { return stars >= tiers[tier].rewardAt; }
  bool Claimed(int tier) const;
  void SetClaimed(int tier, bool claimed) const;
  // The tiers that are reached and not claimed.
  std::vector<int> Due() const;
  // The first tier when none is reached.
  int HighestReached() const;
  // No stars, nothing claimed, and new amounts of gems.
  void Restart() const;
};

extern const StarTiers rewardsDailyQuests, rewardsWeeklyQuests;

}  // namespace tessara
