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
  const auto found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? ERewardType::None : static_cast<ERewardType>(found - kNames);
}

void RoomRewardsManager::onCreate() {
  if (!instance) instance = this;
  node().makePersistent();
}

void RoomRewardsManager::onFirstFrame() {
  IsEqualAndAboveVersion_2_7_1 = analytics()._version_2_7_1;
  ProcessJsonData(localData);
}

void RoomRewardsManager::ProcessJsonData(std::string_view text) {
  const Json root = parseJson(text);
  roomRewards.clear();
  for (const Json& row : arrayOf(root, "room_complete_rewards")) {
    const int story = intOf(row, "story");
    roomRewards.push_back(IsEqualAndAboveVersion_2_7_1
                              ? RoomRewardInfo{story, kNewInstallCoins, ERewardType::Coins, kNewInstallSeconds}
                              : RoomRewardInfo{story, intOf(row, "amount"), GetRewardType(textOf(row, "type"))});
  }
  UpdateForABTest();
}

void RoomRewardsManager::UpdateForABTest() {
  const Json root = parseJson(ABStoryRewards.get());
  const Json& overrides = arrayOf(root, "complete");
  const auto takePayout = [](RoomRewardInfo& room, const Json& entry) {
    room.rewardAmount = intOf(entry, "a");
    room.rewardType = GetRewardType(textOf(entry, "r"));
  };
  for (RoomRewardInfo& room : roomRewards) {
    // Story 0 is the default, which a room's own entry beats wherever it stands.
    for (const Json& entry : overrides) {
      if (intOf(entry, "s") != 0 || !IsEqualAndAboveVersion_2_7_1) continue;
      takePayout(room, entry);
      room.rewardTimeInSec = intOf(entry, "t");
    }
    for (const Json& entry : overrides)
      if (const int story = intOf(entry, "s"); story != 0 && story == room.storyIndex) takePayout(room, entry);
  }
}

void buildRoomRewardManagers(Node& root) {
  Node& managers = root.addFill("FurnitureRewardManagers");
  managers.add<RoomRewardsManager>().localData = resources().require("tables/room_rewards.json");
  managers.add<FurnitureRewardHandler>().localData = resources().require("tables/furniture_rewards.json");
  managers.add<LevelEndRewardsManager>();
}

}  // namespace tessara
