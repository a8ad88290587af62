/*
 * Builds the table of what finishing each room pays. On the first frame the rows are read from
 * localData, or given a fixed payout on a new install, and the stored overrides are laid over
 * them. The override entries are kept, so that OverrideFor can answer for a room later without
 * parsing the text again.
 */
#include "rooms/reward_tables/room_rewards_manager.h"

#include "analytics/analytics_handler.h"
#include "engine/io/resources.h"
#include "rewards/surcharge/level_end_rewards_manager.h"
#include "rooms/reward_tables/furniture_reward_handler.h"

namespace tessara {
namespace {

constexpr int kNewInstallCoins = 5000, kNewInstallSeconds = 5400;

}  // namespace

ERewardType RoomRewardsManager::GetRewardType(std::string_view name) {
  // In the order of ERewardType.
  static constexpr std::string_view kNames[] = {"", "coins", "gems", "shuffle", "bulb", "glass", "star"};
  // The position found is the enum value: "gems" stands at 2 and gives the kind numbered 2. A new
  // name therefore has to stand where its kind does in ERewardType. An unknown name gives None.
  const auto found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? ERewardType::None : static_cast<ERewardType>(found - kNames);
}

void RoomRewardsManager::onCreate() {
  if (!instance) instance = this;
  node().makePersistent();
}

void RoomRewardsManager::onFirstFrame() {
  // Has to be set before the parse, which uses it to choose the rows' content and to let the story
  // 0 default in.
  IsEqualAndAboveVersion_2_7_1 = analytics()._version_2_7_1;
  ProcessJsonData(localData);
}

void RoomRewardsManager::ProcessJsonData(std::string_view text) {
  const Json root = parseJson(text);
  roomRewards.clear();
  for (const Json& row : arrayOf(root, "room_complete_rewards")) {
    const int story = intOf(row, "story");
    // On a new install every row pays 5000 coins and 5400 seconds, whatever its text says.
    // Otherwise the row's own kind and amount hold and the time stays 0, so the reward is not
    // timed.
    roomRewards.push_back(IsEqualAndAboveVersion_2_7_1
                              ? RoomRewardInfo{story, kNewInstallCoins, ERewardType::Coins, kNewInstallSeconds}
                              : RoomRewardInfo{story, intOf(row, "amount"), GetRewardType(textOf(row, "type"))});
  }
  UpdateForABTest();
}

void RoomRewardsManager::UpdateForABTest() {
  const Json root = parseJson(ABStoryRewards.get());
  completeOverrides = arrayOf(root, "complete");
  for (RoomRewardInfo& room : roomRewards) {
    const auto [payout, seconds] = OverrideFor(room.storyIndex);
    if (payout) std::tie(room.rewardType, room.rewardAmount) = *payout;
    if (seconds) room.rewardTimeInSec = *seconds;
  }
}

// On a new install, take a story 0 entry with 100 coins and 600 seconds and a story 3 entry with
// 200 coins. Room 3 gets 200 coins and still the 600 seconds, because its own entry replaces the
// payout alone; every other room without an entry gets 100 coins and 600 seconds.
RoomRewardOverride RoomRewardsManager::OverrideFor(int story) const {
  RoomRewardOverride given;
  const auto payoutOf = [](const Json& entry) {
    return std::pair(GetRewardType(textOf(entry, "r")), intOf(entry, "a"));
  };
  // Story 0 is the default, for a new install alone, which a room's own entry beats wherever it stands.
  for (const Json& entry : completeOverrides)
    if (intOf(entry, "s") == 0 && IsEqualAndAboveVersion_2_7_1) {
      given.payout = payoutOf(entry);
      given.seconds = intOf(entry, "t");
    }
  for (const Json& entry : completeOverrides)
    if (const int own = intOf(entry, "s"); own != 0 && own == story) given.payout = payoutOf(entry);
  return given;
}

void buildRoomRewardManagers(Node& root) {
  Node& managers = root.addFill("FurnitureRewardManagers");
  // The three managers share this node, so RoomRewardsManager making it persistent keeps them all.
  // FurnitureRewardHandler parses its text in onCreate, which therefore must not run before
  // localData is set.
  managers.add<RoomRewardsManager>().localData = resources().require("tables/room_rewards.json");
  managers.add<FurnitureRewardHandler>().localData = resources().require("tables/furniture_rewards.json");
  managers.add<LevelEndRewardsManager>();
}

}  // namespace tessara
