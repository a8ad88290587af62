/*
 * Follows extra costs through the list: a new piece takes the oldest waiting cost, and what is
 * left over survives a relaunch.
 */
#include "rewards/surcharge/level_end_rewards_manager.h"
#include "support/game_test.h"

namespace tessara {
namespace {

using SurchargeTest = GameTest;

TEST_F(SurchargeTest, VideoCoinsGoOnTheNextNewPiecesInOrderUntilTheyAreBought) {
  const auto& list = LevelEndRewardsManager::instance;
  game.launch();
  list->AddFurniture(1, "Sofa");
  list->AddOnFurnitureCost(100);
  list->AddOnFurnitureCost(200);
  // Already listed, so this takes no cost. Sofa 2 then gets the 100, and the 200 waits in the
  // nameless entry until Lamp comes.
  list->AddFurniture(1, "Sofa");
  list->AddFurniture(2, "Sofa");
  game.frame();
  EXPECT_EQ(game.getText("levelEndRewardJson"),
            R"({\"rewarded_furniture\":[{\"name\":\"Sofa\",\"cost\":0,\"index\":1},)"
            R"({\"name\":\"Sofa\",\"cost\":100,\"index\":2},)"
            R"({\"name\":\"\",\"cost\":200,\"index\":0}]})");
  game.relaunch();
  list->AddFurniture(2, "Lamp");
  EXPECT_EQ(list->GetAddOnCost(1, "Sofa"), 0);
  EXPECT_EQ(list->GetAddOnCost(2, "Sofa"), 100);
  EXPECT_EQ(list->GetAddOnCost(2, "Lamp"), 200);

  list->RemoveFurniture(1, "Sofa");
  list->RemoveFurniture(2, "Sofa");
  list->RemoveFurniture(2, "Lamp");
  // Removing the last piece clears the saved text altogether.
  EXPECT_EQ(game.getText("levelEndRewardJson"), "");
}

}  // namespace
}  // namespace tessara
