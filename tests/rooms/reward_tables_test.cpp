/*
 * Feeds small JSON tables to the room and furniture reward handlers and checks which reward
 * results once the stored overrides are laid over them. Both handlers are the running game's own
 * instances, so the game is launched before they are used.
 */
#include "core/state/game_constants.h"
#include "rooms/reward_tables/furniture_reward_handler.h"
#include "rooms/reward_tables/room_rewards_manager.h"
#include "support/game_test.h"

namespace tessara {
namespace {

using enum ERewardType;
using RewardTablesTest = GameTest;

// An override for story 3 reaches any install, while one with "s" 0 reaches only a new one. With
// both, story 3's entry gives the 50 coins and the other the time of 60. Of two entries for one
// story the later wins, and "Gems" with a capital is no known type, hence None.
TEST_F(RewardTablesTest, ARoomPaysByItsRowTheInstallAndTheOverride) {
  const struct {
    bool newInstall;
    const char* overrides;
    std::tuple<int, ERewardType, int> expected;
  } cases[] = {
      {false, "", {7, Bulb, 0}},
      {false, "{broken", {7, Bulb, 0}},
      {true, "", {5000, Coins, 5400}},
      {false, R"({"complete":[{"s":0,"a":200,"r":"gems","t":60}]})", {7, Bulb, 0}},
      {true, R"({"complete":[{"s":0,"a":200,"r":"gems","t":60}]})", {200, Gems, 60}},
      {true, R"({"complete":[{"s":3,"a":50,"r":"coins","t":10},{"s":0,"a":200,"r":"gems","t":60}]})", {50, Coins, 60}},
      {false, R"({"complete":[{"s":3,"a":1,"r":"gems"},{"s":3,"a":2,"r":"Gems"},{"s":4,"a":3}]})", {2, None, 0}}};
  game.launch();
  RoomRewardsManager& table = *RoomRewardsManager::instance;
  for (const auto& [newInstall, overrides, expected] : cases) {
    table.IsEqualAndAboveVersion_2_7_1 = newInstall;
    RoomRewardsManager::ABStoryRewards = overrides;
    table.ProcessJsonData(R"({"room_complete_rewards":[{"story":3,"amount":7,"type":"bulb"}]})");
    const RoomRewardInfo& room = table.roomRewards.at(0);
    EXPECT_EQ(std::tuple(room.rewardAmount, room.rewardType, room.rewardTimeInSec), expected) << overrides;
  }
}

TEST_F(RewardTablesTest, ABonusIsFoundByItsExactNameAndRecordedWithItsOverride) {
  game.set("ABStoryRewards", R"({"furniture":[{"s":1,"a":9,"t":"glass"}]})");
  game.set("FurnitureRewardUnclaimed", 0);
  game.launch();
  // A stored type of 0 is replaced by Coins during launch.
  EXPECT_EQ(GameConstants::FurnitureRewardUnclaimed, static_cast<int>(Coins));
  FurnitureRewardHandler& table = *FurnitureRewardHandler::instance;
  table.ProcessJsonData(R"({"furniture_rewards":[{"story":1,"name":"Rug","amount":2,"type":"gems"}]})");
  EXPECT_TRUE(table.CheckIfRewardFurniture("Rug"));
  EXPECT_FALSE(table.IsRewardFurniture("rug"));
  // Neither the check of "Rug" nor the failed lookup of "rug" records anything; the successful
  // IsRewardFurniture below does.
  EXPECT_EQ(GameConstants::FurnitureRewardAvailable, 0);
  EXPECT_TRUE(table.IsRewardFurniture("Rug"));
  EXPECT_EQ(GameConstants::FurnitureRewardAvailableType, static_cast<int>(Glass));
  EXPECT_EQ(GameConstants::FurnitureRewardAvailableCount, 9);
}

}  // namespace
}  // namespace tessara
