/*
 * Holds the star thresholds and gifts of the two tracks and answers which tiers are reached,
 * claimed or due. The StarTiers objects are constants; stars, claims and rolled gem amounts live
 * in storage that they refer to, which is why const methods can change them.
 * CheckIfAnyGiftIsAvailable builds on Due and looks at the daily track before the weekly one.
 */
#include "rewards/quests/star_tiers.h"

#include "core/state/kivo_player_prefs.h"

namespace tessara {

using enum RewardH::AllRewards;

constexpr StarTiers rewardsDailyQuests{"daily",
                                       QuestManager::DailyQuestStars,
                                       "DailyQuestsClaimed",
                                       {"daiylyQuestRewardArray"},
                                       {{{20, GEMS, 0, {StoredInt{"dailyQuestGems1"}, 25, 39}, "quests/gift_teal"},
                                         {60, GEMS, 0, {StoredInt{"dailyQuestGems2"}, 40, 49}, "quests/gift_coral"},
                                         {100, GEMS, 0, {StoredInt{"dailyQuestGems3"}, 50, 74}, "quests/gift_plum"}}}};

constexpr StarTiers rewardsWeeklyQuests{
    "weekly",
    QuestManager::WeeklyQuestStars,
    "WeeklyQuestsClaimed",
    {"weeklyQuestRewardArray"},
    {{{200, GEMS, 0, {StoredInt{"weeklyQuestGems1"}, 25, 39}, "quests/chest_bronze"},
      {350, GLOVES, 2, {StoredInt{"weeklyQuestGems2"}, 40, 49}, "quests/chest_silver"},
      {600, FIREWORK, 3, {StoredInt{"weeklyQuestGems3"}, 50, 74}, "quests/chest_gold"}}}};

// Gem rows take the stored roll and ignore their rewardValue of 0; the weekly row at 350 gives 2
// GLOVES and ignores its roll.
QuestGift RewardQuests::Gift() const {
  return {static_cast<int>(curType), curType == GEMS ? gems.value.get() : rewardValue};
}

// The key ends in the threshold, as in DailyQuestsClaimed60, so changing a rewardAt also changes
// which saved claim is read.
bool StarTiers::Claimed(int tier) const {
  return KivoPlayerPrefs::GetInt(claimedPrefix + std::to_string(tiers[tier].rewardAt)) == 1;
}

void StarTiers::SetClaimed(int tier, bool claimed) const {
  KivoPlayerPrefs::SetInt(claimedPrefix + std::to_string(tiers[tier].rewardAt), claimed);
}

std::vector<int> StarTiers::Due() const {
  std::vector<int> due;
  for (int tier = 0; tier < kCount; ++tier)
    if (Reached(tier) && !Claimed(tier)) due.push_back(tier);
  return due;
}

// Counts on rising thresholds: 350 weekly stars stop at tier 1.
int StarTiers::HighestReached() const {
  int tier = kCount - 1;
  while (tier > 0 && !Reached(tier)) --tier;
  return tier;
}

void StarTiers::Restart() const {
  stars = 0;
  for (int tier = 0; tier < kCount; ++tier) {
    SetClaimed(tier, false);
    tiers[tier].gems.Roll();
  }
}

int QuestManager::CheckIfAnyGiftIsAvailable() {
  std::vector<QuestGift> pending;
  for (const int tier : rewardsDailyQuests.Due()) {
    const QuestGift gift = rewardsDailyQuests.tiers[tier].Gift();
    if (std::find(pending.begin(), pending.end(), gift) == pending.end()) pending.push_back(gift);
  }
  if (!pending.empty()) {
    StoredGifts{"BackupDaiylyQuestRewardArray"}.set(pending);
    RewardsPending = true;
  }
  // The number returned belongs to the highest reached tier, due or not: with 100 daily stars and
  // just the tier at 20 unclaimed, it is 100.
  for (const StarTiers* track : {&rewardsDailyQuests, &rewardsWeeklyQuests})
    if (!track->Due().empty()) return track->tiers[track->HighestReached()].rewardAt;
  RewardsPending = false;
  return 0;
}

}  // namespace tessara
