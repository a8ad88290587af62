/*
 * Builds the ids of room-complete rewards and parses them again to look up a room's own payout or
 * wait.
 */
#include "rewards/timed/room_complete_reward.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "rooms/reward_tables/room_rewards_manager.h"

namespace tessara {

std::string roomCompleteRewardId(int story) { return fmt::format("s{}c", story); }

void takeRoomOverride(TimerBaseRewardSubData& entry) {
  const auto& table = RoomRewardsManager::instance;
  const std::string_view id = entry.rewardId;
  // "s12c" yields story 12. At least three characters are needed, or no digit would be left
  // between the two letters.
  if (!table || id.size() < 3 || !id.starts_with('s') || !id.ends_with('c')) return;
  const auto story = parseInt(id.substr(1, id.size() - 2));
  if (!story) return;
  const auto [payout, seconds] = table->OverrideFor(*story);
  // Replaces the entry's whole reward list with this one payout.
  if (payout) entry.rewards = {{payout->first, payout->second}};
  if (seconds) entry.timeInSecond = *seconds;
}

}  // namespace tessara
