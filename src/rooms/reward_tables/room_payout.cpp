/*
 * Pays and reports room rewards by way of one table of payable kinds. Each function looks the kind
 * up there first and pays, counts or logs nothing when it has no row, so a new row is what makes a
 * kind payable, gives it an icon and ties it to a quest.
 */
#include "rooms/reward_tables/room_payout.h"

#include "analytics/analytics_handler.h"
#include "core/state/rewards.h"
#include "rewards/quests/quest_manager.h"

namespace tessara {
namespace {

using Quest = QuestManager::AllQuests;

struct Payable {
  ERewardType kind;
  const char* name;
  ESourceItemType item;
  Quest quest;
};

const Payable* payable(ERewardType kind) {
  // Static, so that the row pointers handed out outlive the call. Shuffle, bulb and glass share
  // one quest, so progress on it adds up over all three.
  static constexpr Payable kKinds[] = {
      {ERewardType::Coins, "coins", ESourceItemType::coin, Quest::EARN_MONEY},
      {ERewardType::Gems, "gems", ESourceItemType::gem, Quest::EARN_GEMS},
      {ERewardType::Shuffle, "shuffle", ESourceItemType::shuffle, Quest::EARN_MAGIC_BOOSTERS},
      {ERewardType::Bulb, "bulb", ESourceItemType::bulb, Quest::EARN_MAGIC_BOOSTERS},
      {ERewardType::Glass, "glass", ESourceItemType::rocket, Quest::EARN_MAGIC_BOOSTERS}};
  const auto found = std::ranges::find(kKinds, kind, &Payable::kind);
  return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace

bool payRoomReward(ERewardType kind, int amount, bool adViewed) {
  const Payable* known = payable(kind);
  if (!known) return false;
  creditReward(kind, amount);
  // Comes after the credit, so that the balance reported includes this payment: 50 coins on top of
  // 100 report 150.
  analytics().LogFirebaseEvent_Source(known->item, amount, adViewed, balanceOf(kind));
  return true;
}

std::string payoutIcon(ERewardType kind) { return payable(kind) ? rewardIcon(kind) : ""; }

void countEarnedForQuests(ERewardType kind, int amount) {
  if (const Payable* known = payable(kind)) QuestManager::AddProgressForTask(known->quest, amount);
}

void logRewardOrigin(ERewardType kind, int amount, EventsHelper::AllRewardSources origin) {
  if (const Payable* known = payable(kind)) EventsHelper::LogResourcesEventSource(known->name, amount, origin);
}

}  // namespace tessara
