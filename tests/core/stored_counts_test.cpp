#include "core/state/game_constants.h"
#include "engine/io/store.h"
#include "rewards/daily_login/daily_reward_handler.h"
#include "support/game_test.h"
#include "word/lives/energy_manager.h"

namespace tessara {
namespace {

using StoredCountsTest = GameTest;

// A damaged save can hold any number. A balance or a count below 0 reads as 0, and so does what is added to it; other
// numbers, which may be below 0 by design, read as they are.
TEST_F(StoredCountsTest, ABalanceOrCountBelowZeroReadsAsZero) {
  game.launch();
  store().setInt("Gems", -1);
  store().setInt("glove", -100);
  store().setInt("Coins", std::numeric_limits<int>::min());
  store().setInt("tornado", 7);
  store().setInt("dailyLoginCollectedCount", std::numeric_limits<int>::min());
  store().setInt("FurnitureRewardUnclaimed", -1);
  store().setInt("PiggyPurchasedIndex", -1);
  store().setInt("lifes", -5);
  EXPECT_EQ(GameConstants::Gems, 0);
  EXPECT_EQ(GameConstants::bulb, 0);
  EXPECT_EQ(GameConstants::Coins, 0);
  EXPECT_EQ(GameConstants::shuffle, 7);
  EXPECT_EQ(DailyRewardHandler::dailyLoginCollectedCount, 0);
  EXPECT_EQ(GameConstants::FurnitureRewardUnclaimed, -1);
  EXPECT_EQ(GameConstants::PiggyPurchasedIndex, -1);
  EXPECT_EQ(EnergyManager::Instance->MyEnergyCount(), 0);
  GameConstants::Gems += 5;
  EXPECT_EQ(GameConstants::Gems, 5);
}

}  // namespace
}  // namespace tessara
