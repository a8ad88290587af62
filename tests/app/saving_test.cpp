#include "core/state/game_constants.h"
#include "engine/io/store.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace tessara {
namespace {

constexpr const char* kToldOfFullDisk = "no room left on this device";

class SavingTest : public GameTest {
 protected:
  int noticesShowing() {
    int count = 0;
    for (const auto& each : scenes().systemRoot().children())
      count += each->name == "Full disk" && !each->markedForDestruction();
    return count;
  }
};

// A full disk must not end the game or go untold, and once space returns the game must save what was played meanwhile.
TEST_F(SavingTest, AFullDiskIsToldOnceAndWhatIsPlayedIsSavedWhenSpaceReturns) {
  game.launch();
  game.wait(3);
  EXPECT_FALSE(game.hasText(kToldOfFullDisk));
  GameConstants::Coins = 1000;
  game.wait(1);

  store().simulateFailure(Store::Failure::Full);
  GameConstants::Coins = 1001;
  game.wait(1);
  EXPECT_TRUE(game.hasText(kToldOfFullDisk));
  EXPECT_EQ(noticesShowing(), 1);
  for (int coins = 1002; coins < 1010; ++coins) {
    GameConstants::Coins = coins;
    game.wait(0.5);
  }
  EXPECT_EQ(noticesShowing(), 1);
  game.press("OK");
  GameConstants::Coins = 1010;
  game.wait(2);
  EXPECT_EQ(noticesShowing(), 0);

  store().simulateFailure(Store::Failure::None);
  GameConstants::Coins = 1011;
  game.frame();
  game.kill();
  EXPECT_EQ(game.getInt("Coins"), 1011);

  // A new outage is told again.
  game.launch();
  game.wait(3);
  store().simulateFailure(Store::Failure::Full);
  GameConstants::Coins = 1012;
  game.wait(1);
  EXPECT_EQ(noticesShowing(), 1);
}

// A saved game that cannot be written is not blamed on a full disk, which would send the player to free space.
TEST_F(SavingTest, EachCauseOfAFailedSaveIsToldAsItIs) {
  constexpr const char* kToldOfUnwritableSave = "saved game on this device cannot be written";
  for (const auto& [failure, told, notTold] :
       {std::tuple{Store::Failure::Full, kToldOfFullDisk, kToldOfUnwritableSave},
        std::tuple{Store::Failure::Unwritable, kToldOfUnwritableSave, kToldOfFullDisk}}) {
    game.launch();
    game.wait(3);
    store().simulateFailure(failure);
    GameConstants::Coins = 1001;
    game.wait(1);
    EXPECT_TRUE(game.hasText(told)) << told;
    EXPECT_FALSE(game.hasText(notTold)) << notTold;
    EXPECT_EQ(noticesShowing(), 1);
    game.kill();
  }
}

// A phone that is killed while its disk is full keeps what it saved before, whole.
TEST_F(SavingTest, AKillDuringAnOutageLosesOnlyWhatCouldNotBeSaved) {
  game.launch();
  game.wait(3);
  GameConstants::Coins = 1000;
  game.wait(1);
  store().simulateFailure(Store::Failure::Full);
  GameConstants::Coins = 1001;
  game.wait(1);
  game.kill();
  game.launch();
  game.wait(1);
  EXPECT_FALSE(store().damagedCopy());
  EXPECT_EQ(GameConstants::Coins, 1000);
  EXPECT_FALSE(game.hasText(kToldOfFullDisk));
}

}  // namespace
}  // namespace tessara
