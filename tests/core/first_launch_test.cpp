/*
 * Checks what a start stores for new and for advanced players, how the info popup holds a start
 * back, and that the preferences ignore a file name.
 */
#include "core/state/kivo_player_prefs.h"
#include "support/game_test.h"

namespace tessara {
namespace {

constexpr const char* kBoosters[] = {"tornado", "glove", "fireworks"};

}  // namespace

TEST_F(GameTest, ANewPlayerStartsWithOneOfEachBoosterOnce) {
  game.launch();
  game.waitForScene("Menu");
  for (const char* booster : kBoosters) EXPECT_EQ(game.getInt(booster), 1) << booster;
  EXPECT_EQ(game.getInt("InitialValuesSet"), 1);
  EXPECT_EQ(game.getInt("dataConverted"), 1);

  // An amount other than 1 would show a second grant, whether that set the booster or added to it.
  game.set("tornado", 4);
  game.wait(0.1);
  game.relaunch();
  game.waitForScene("Menu");
  EXPECT_EQ(game.getInt("tornado"), 4);
}

TEST_F(GameTest, APlayerPastTheFirstLevelGetsNoStartingBoosters) {
  game.set("Level", 3);
  game.launch();
  game.waitForScene("Menu");
  // The keys must be absent, not merely zero.
  for (const char* booster : kBoosters) EXPECT_FALSE(game.get(booster)) << booster;
  EXPECT_FALSE(game.get("InitialValuesSet"));
}

TEST_F(GameTest, TheInfoPopupHoldsEveryStartUntilLater) {
  game.set("ShowinfoPopupAlways", 1);
  // The second start shows that Later does not switch the popup off for good, and that going on
  // past it left no dataConverted behind.
  for (int start = 0; start < 2; ++start) {
    start == 0 ? game.launch() : game.relaunch();
    game.waitForButton("Later");
    game.wait(1);
    EXPECT_FALSE(game.hasScene("Menu"));
    EXPECT_FALSE(game.get("dataConverted"));
    game.tap("Later");
    game.waitForScene("Menu");
    EXPECT_FALSE(KivoPlayerPrefs::instance->infoPopup->activeSelf());
  }
}

TEST(KeyValueFacade, AFileNamePlaysNoPartInWhereAValueLands) {
  Driver game;
  game.launch();
  KivoPlayerPrefs::SetIntToFile("Sofa", 5, "Story3");
  EXPECT_EQ(KivoPlayerPrefs::GetInt("Sofa"), 5);
  // With another file name and a default of 0, the 5 can only come from the shared key.
  EXPECT_EQ(KivoPlayerPrefs::GetIntFromFile("Sofa", "Story7", 0), 5);
}

}  // namespace tessara
