/*
 * Writes a step of the first achievement into the save with a count of 1000, claims it on the
 * achievements screen, and reads the save back to see which step follows.
 */
#include "rewards/achievements/achievement_screen_obj.h"
#include "support/game_test.h"

namespace tessara {
namespace {

using AchievementsTest = GameTest;

TEST_F(AchievementsTest, AClaimMovesToTheNextStepOrStaysOnTheLastAndPaysNothing) {
  game.launch();
  game.wait(1);
  const auto groups = makeAchievementGroups();
  // The steps are picked by an index from 0 but saved with a level from 1. Index 0 is level 1, and
  // its claim leads to level 2; index 3 is level 4, the last, and stays there.
  for (const auto& [step, next] : {std::pair{0, 2}, std::pair{3, 4}}) {
    std::vector<AchievementData> entries = loadAchievements(groups);
    entries[0].achievementObject = groups[0].achievementObjects[step];
    entries[0].achievementObject.numCurrentAchievement = 1000;
    saveAchievements(entries);
    const int coins = game.getInt("Coins");
    game.open("Achievements");
    game.wait(1);
    EXPECT_EQ(AchievementScreenObj::instance->numberAchievementComplete(), 1);
    expectCleanScreen();
    game.press("Claim Achievement");
    game.wait(1);
    EXPECT_EQ(loadAchievements(groups)[0].achievementObject.level, next);
    EXPECT_EQ(game.getInt("Coins"), coins);
    EXPECT_FALSE(game.hasButton("Claim Achievement"));
  }
  EXPECT_THAT(game.getText("achievement"), testing::StartsWith(R"({"private_ad":[{"achievementsType":1,"nameAch)"));
}

}  // namespace
}  // namespace tessara
