/*
 * Plays through the testers' tools by pressing their buttons and reading the stored values, texts
 * and files that result. The fixture's game is built with the build type "Test", and one test uses
 * a plain GameTest game to show that the tools are absent there. Progress such as the level is
 * mostly stored before the launch, because the helpers launch the game themselves and go on to the
 * menu, the panel or a board. The last test needs no panel: it follows the update notice from the
 * visit to the store to its reward.
 */
#include "core/developer/score_calculator.h"
#include "core/developer/update_manager.h"
#include "core/hub/dont_destroy.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/prelude.h"
#include "engine/ui/input_field.h"
#include "support/game_test.h"
#include "word/levels/kivo_game_level_manager.h"

namespace tessara {
namespace {

// The pointer to member lets a caller name the one text setting to change, as in
// optionsWith(&Settings::buildType, "Test"), while the others keep their defaults.
AppOptions optionsWith(std::string Settings::*key, std::string value) {
  AppOptions options;
  options.settings.*key = std::move(value);
  return options;
}

// The tutorial values have to be stored before the launch, so that the start leads to the menu.
void launchToMenu(Driver& game) {
  game.set("TutorialComplete", 1);
  game.set("TutorialStep", 9);
  game.launch();
  game.waitForScene("Menu");
}

// Level 14's board, with the testers' panel open over it.
void openLevel14WithTheTools(Driver& game) {
  game.set("Level", 14);
  game.set("TutorialExtraWord", 1);
  launchToMenu(game);
  game.open("Game");
  game.waitForBoard();
  game.press("Developer");
}

class DeveloperTest : public testing::Test {
 protected:
  // Launches the game, so values that the start should find must be set before this call.
  void openPanel() {
    launchToMenu(game);
    game.press("Developer");
  }

  Driver game{optionsWith(&Settings::buildType, "Test")};
};

TEST_F(GameTest, APlayersBuildHasNoDeveloperTools) {
  launchToMenu(game);
  // Two seconds give a button that appears late the time to show up.
  game.wait(2);
  EXPECT_FALSE(game.hasButton("Developer"));
  EXPECT_FALSE(game.hasButton("Console"));
  EXPECT_FALSE(scenes().canLoad("ScoreCalculator"));
}

TEST_F(DeveloperTest, ThePanelPaysAndItsUnlockSwitchOutlastsARelaunch) {
  openPanel();
  // 525 stands in when no coins are stored yet, so the sum below holds in either case.
  const int coins = game.getInt("Coins", 525);
  game.press("Coins +1000");
  game.press("Unlock Stories");
  EXPECT_EQ(game.getInt("Coins"), coins + 1000);
  EXPECT_EQ(game.getInt("ChristmasCoins"), 1000);
  game.relaunch();
  game.press("Developer");
  // The button is a switch. If the relaunch had lost its state, this press would turn it on; as it
  // was kept, the press turns it off and stores 0. The default of -1 tells that 0 from a value
  // that was not stored.
  game.press("Unlock Stories");
  EXPECT_EQ(game.getInt("UnlockedBuild", -1), 0);
}

TEST_F(DeveloperTest, TheRoomsLevelStepsStopAtTheFirstLevel) {
  game.set("Level", 4);
  game.set("ChallengeLevel", 3);
  openPanel();
  game.open("Story1");
  // Level 4 less 10 stops at 1, and one more makes 2; without the stop it would be -5. The
  // challenge level goes from 3 to 1 in the same way.
  for (const char* name : {"Level -10", "Level +1", "Challenge -10"}) game.press(name);
  EXPECT_EQ(game.getInt("Level"), 2);
  EXPECT_EQ(game.getInt("ChallengeLevel"), 1);
  EXPECT_TRUE(game.hasText("Challenge Level 1"));
}

// Each tap reveals the layer's words; a second one waits for the first, or the two would spell neither word.
TEST_F(DeveloperTest, SolveLayerTappedAgainWhileItRunsStillWinsTheLevel) {
  openLevel14WithTheTools(game);
  // The second tap follows the first at once and the third comes 1.3 seconds later, so the later
  // taps meet the solver at different points of its work.
  for (const double pause : {0.0, 1.3}) {
    game.tap("Solve Layer");
    game.wait(pause);
  }
  game.tap("Solve Layer");
  game.waitUntil([&] { return game.getInt("Level") == 15; }, "the level won");
}

// A shuffle between the words that Solve Layer spells, or under their trails, would move other letters there.
TEST_F(DeveloperTest, SolveLayerWinsTheLevelThoughTheShuffleIsTappedWheneverItCanBe) {
  game.set("tornado", 100);
  openLevel14WithTheTools(game);
  for (int layer = 0; layer < 3 && game.getInt("Level") == 14; ++layer) {
    game.tap("Solve Layer");
    // Eighty steps of a tenth of a second give each layer up to 8 seconds. Both loops end as soon
    // as the level changes, so no more taps go to a level that is already won.
    for (int step = 0; step < 80 && game.getInt("Level") == 14; ++step) {
      if (game.hasButton("Shuffle")) game.tap("Shuffle");
      game.wait(0.1);
    }
  }
  game.waitUntil([&] { return game.getInt("Level") == 15; }, "the level won");
}

// The testers' menu opens the timed rewards too. Their challenge row's Play starts the level from a room: over the menu
// it would do nothing, and cannot be pressed.
TEST_F(DeveloperTest, TheDueChallengeIsPlayedFromTheRoomAndNotFromTheMenu) {
  for (const char* flag : {"TutorialPlayMatch3Complete", "TutorialBluePrintComplete", "EditDesignTutorialComplete"})
    game.set(flag, 1);
  launchToMenu(game);
  // The level is asked from the game instead of being written as a number, so the test follows a
  // change of the trigger.
  game.set("Level", KivoGameLevelManager::ABChallengeTriggerLevel());
  game.press("Close");  // the story list
  game.press("Your Rewards");
  game.waitForButton("Close");
  EXPECT_TRUE(game.hasText("A new challenge is ready for you!"));
  EXPECT_FALSE(game.hasButton("Play Challenge"));
  game.press("Close");
  game.open("Story1");
  game.press("Your Rewards");
  game.press("Play Challenge");
  // The rewards list and the room's offer both have a Play Challenge button. Waiting for Skip Free
  // makes sure that the next press goes to the offer.
  game.waitForButton("Skip Free");  // the room's own offer of the challenge
  game.press("Play Challenge");
  game.waitForScene("Game");
}

TEST_F(DeveloperTest, AQuestDateThatDoesNotParseKeepsTheLastOne) {
  openPanel();
  // Both rounds expect the same stored date: the first sets it, and the second, which does not
  // parse, must leave it alone and show the wrong panel.
  for (const char* text : {"2031-05-06 10:00", "soon"}) {
    DontDestroy::instance->questDateTime->setText(text);
    game.press("Set Quest Date");
    EXPECT_EQ(game.getText("questDateTimeFake"), "2031-05-06 10:00");
  }
  EXPECT_TRUE(DontDestroy::instance->wrong->activeSelf());
}

TEST_F(DeveloperTest, ClearDataRunsToItsEndWhileOfflineAndLeavesNoValue) {
  game.network(false);
  game.set("Coins", 7);
  openPanel();
  game.press("Clear Data");
  EXPECT_FALSE(game.get("Coins"));
  // Written after the first wipe, this value can go only if the data is cleared once more before
  // the game closes.
  game.set("Room2_Sofa_canUnlock", 1);  // as a purchase that was under way saves its last step
  game.wait(9);
  EXPECT_FALSE(engine().quitRequested());
  // The engine may already be gone when the condition is asked, so engineRunning() comes first and
  // engine() is called only if it holds.
  game.waitUntil([] { return !engineRunning() || engine().quitRequested(); }, "the game to close", 2);
  EXPECT_FALSE(game.get("Room2_Sofa_canUnlock"));
}

TEST_F(DeveloperTest, TheTextSheetIsKeptAndAFailedFetchShowsInTheConsole) {
  openPanel();
  game.press("Fetch Texts");
  const auto sheet = engine().dataFolder() / "LocFile.txt";
  game.waitUntil([&] { return fileExists(sheet); }, "the sheet");
  // The fetched sheet is overwritten by hand, so the new word can only come from the kept file and
  // not from the fetch.
  writeFile(sheet, "Key,English\ncommon/ok,Righto\n");
  game.press("Load Texts");
  EXPECT_EQ(DontDestroy::Translate("common/ok"), "Righto");

  game.network(false);
  game.press("Fetch Texts");
  game.wait(1);
  // The console is opened after the fetch has failed, so it has to show messages from before it
  // was open.
  game.press("Console");
  game.wait(0.2);
  EXPECT_TRUE(game.hasText("Unable to download Localization data: "));
}

TEST_F(DeveloperTest, TheScoreCounterStaysAmongTheLevels) {
  // The pairs sit on both sides of two steps: the lowest score rises by 5 between levels 22 and
  // 23, and again between 448 and 449.
  for (const auto& [level, lowest] : {std::pair{22, 550}, {23, 555}, {448, 610}, {449, 615}})
    EXPECT_EQ(ScoreCalculator::LowestScore(level), lowest);
  openPanel();
  // One up and ten down would pass below the first level, so the number must stop at 1.
  for (const char* name : {"Scores", "+1", "-10", "Generate"}) game.press(name);
  EXPECT_TRUE(game.hasText("level - 1 : "));

  // This is the same at the other end: one down and ten up must stop at the last level, whose
  // number equals the count of rows in the container.
  for (const char* name : {"Generate All", "-1", "+10", "Generate"}) game.press(name);
  const auto& calculator = *scenes().find<ScoreCalculator>();
  const int levels = calculator.scoreContainer->childCount();
  EXPECT_EQ(parseInt(calculator.levelNumber->text()), levels);
  // 550 is the smallest score checked above, which makes this a floor for the total and not its
  // exact value.
  EXPECT_GE(parseInt(calculator.grandTotalText->text()), levels * 550);
}

TEST_F(DeveloperTest, TheQuestButtonsDrawTheDayAnewAndStartTheWeekAgain) {
  game.set("Level", 30);
  game.set("OriginalLevel", 30);
  openPanel();
  // The start draws quests by itself. The values below are set after that, or the draw could
  // overwrite them.
  game.waitUntil([&] { return game.getInt("QuestRefreshCount") == 1; }, "the day's quests");
  for (const auto& [key, value] : {std::pair{"WeeklyQuestStars", 250}, {"WeeklyQuestsClaimed200", 1}, {"EARN_GEMS", 3}})
    game.set(key, value);
  game.press("New Quests");
  EXPECT_EQ(game.getInt("QuestRefreshCount"), 2);
  // With -1 as the default, 0 here means that the counter was stored anew and not just removed.
  // The week's stars must survive a new day.
  EXPECT_EQ(game.getInt("EARN_GEMS", -1), 0);
  EXPECT_EQ(game.getInt("WeeklyQuestStars"), 250);

  game.press("Reset Week");
  EXPECT_EQ(game.getInt("WeeklyQuestStars", -1), 0);
  EXPECT_EQ(game.getInt("WeeklyQuestsClaimed200", -1), 0);
  EXPECT_EQ(game.getInt("feedbackQuestAvailable"), 1);
  // Starting the week again does not draw the day's quests a second time, so the count stays at 2.
  EXPECT_EQ(game.getInt("QuestRefreshCount"), 2);
}

// The testers' cloud buttons: the test account backs up this phone, then brings the copy back over it.
TEST_F(DeveloperTest, TheTestAccountsCopyComesBackOverThePhone) {
  for (const char* key : {"GameLaunchCounterQZV4", "RealLaunchCounter", "NewGameLaunchCounter"}) game.set(key, 5);
  game.set("NoAdsPurchased", 1);
  launchToMenu(game);
  game.set("Coins", 4321);
  game.press("Settings");
  game.press("Test Upload");
  const auto object = game.app.outside.servicesFolder / "cloud/saves/tsglandroidstorage/developertsglvqs.json";
  game.waitUntil([&] { return fileExists(object); }, "the test account's copy");
  game.wait(2);
  EXPECT_EQ(intOf(parseJson(readFile(object).value_or("")), "coins", -1), 4321);
  EXPECT_EQ(game.getInt("CheckServerPanelData"), 1);

  // A different amount on the phone makes the return of 4321 visible.
  game.set("Coins", 7);
  game.press("Test Download");
  game.waitUntil([&] { return game.getInt("Coins") == 4321; }, "the copy to be applied");
  // The fetch still asks, though the copy is in place already.
  for (const char* name : {"Keep Device", "Yes"}) game.press(name);
  game.wait(3);

  // The own-account buttons go on with the account that was used last.
  game.set("Coins", 99);
  game.press("Own Upload");
  // The same object changes, which shows that the own-account button writes to the test account.
  // Until the file can be read and parsed, the condition just does not hold.
  game.waitUntil([&] { return intOf(parseJson(readFile(object).value_or("")), "coins") == 99; }, "the next copy");
  game.wait(2);
  game.press("Own Delete");
  game.waitUntil([&] { return game.getInt("CheckServerPanelData", 1) == 0; }, "the phone to be let go");
  // Deleting the copy lets go of the account but leaves the phone's own progress as it was.
  EXPECT_EQ(game.getInt("Coins"), 99);
}

TEST(UpdateNotice, APlayerWhoLeftForTheStoreIsThankedOnceUpdated) {
  Driver game(optionsWith(&Settings::liveVersion, "1.0.1"));
  launchToMenu(game);
  game.press("Update");
  game.press("Close link");
  UpdateManager& updates = *UpdateManager::instance;
  // The player has been to the store, but the running version is still the old one, so nothing is
  // due yet.
  updates.CheckForReward();
  EXPECT_FALSE(updates.rewardAvailable);

  // Setting the manager's version stands for coming back with the update installed, without
  // another launch.
  updates.currVersionFormatted = versionAsNumber("1.0.1");
  updates.CheckForReward();
  EXPECT_TRUE(updates.rewardAvailable);
  // After Exit the same check with the same versions finds nothing, so the thanks are given once.
  updates.Exit();
  updates.CheckForReward();
  EXPECT_FALSE(updates.rewardAvailable);
}

}  // namespace
}  // namespace tessara
