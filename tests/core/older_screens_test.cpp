/*
 * Opens the older menu, chapter and room screens directly and checks that their panels, intro and
 * chapters still lead where they should. launchInto brings the game up through the current menu
 * with the tutorials marked as done and then switches to the scene under test. From there a test
 * presses buttons by name and reads the store or the scene's static instance.
 */
#include "core/legacy/main_menu.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rooms/legacy/level_select.h"
#include "rooms/tutorial/ui_text_type_writer.h"
#include "support/game_test.h"

namespace tessara {
namespace {

class OlderScreensTest : public GameTest {
 protected:
  // Sets the extra flags before the launch, so they are in place for anything read while starting.
  // The scene is opened only after Menu has loaded and settled, so that it replaces a running
  // menu.
  void launchInto(const std::string& scene, std::initializer_list<const char*> flags = {}) {
    for (const char* key : {"TutorialComplete", "TutorialBluePrintComplete", "askedPermission"}) game.set(key, 1);
    for (const char* key : flags) game.set(key, 1);
    game.set("TutorialStep", 9);
    game.launch();
    game.waitForScene("Menu");
    game.wait(3);
    game.open(scene);
    game.wait(1);
  }
};

// Close link uncovers the rating's OK; one back key then returns to the room settings, with
// Notifications, and the next to the room, with Play.
TEST_F(OlderScreensTest, TheRoomsPanelGoesBackOneStepForEachBackKey) {
  launchInto("Story1", {"TutorialPlayMatch3Complete", "EditDesignTutorialComplete", "Room1_Sofa1"});
  for (const char* name : {"More", "Room Settings", "Music", "Rate", "Close link"}) game.press(name);
  EXPECT_EQ(GameConstants::MusicVolume.get(), 0);
  game.waitForButton("OK");
  game.back();
  game.waitForButton("Notifications");
  expectCleanScreen();
  game.back();
  game.waitForButton("Play");
}

TEST_F(OlderScreensTest, MoreGamesReturnsToThePanelThatOpenedIt) {
  launchInto("Story1", {"TutorialPlayMatch3Complete", "EditDesignTutorialComplete", "Room1_Sofa1", "charIntro"});
  for (const char* name : {"More", "Room Settings", "More Games", "Get Lanternby Cove", "Close link"}) game.press(name);
  game.wait(0.5);
  game.back();
  game.waitForButton("Notifications");

  // The same panel is opened from a second place, and closing it must now lead to the older menu's
  // own settings, not to the Settings scene.
  game.open("OlderMenu");
  for (const char* name : {"Settings", "More Games", "Close"}) game.press(name);
  game.waitForButton("More Games");
  EXPECT_FALSE(game.hasScene("Settings"));
}

TEST_F(OlderScreensTest, TheIntroLeadsToAFirstChapterThatOnlyOffersItsFirstRoom) {
  launchInto("OlderMenu");
  game.press("Play");
  // Each of the two pages takes two presses: one completes the text, the next turns the page.
  // charIntro must still be 0 until the last page is left.
  for (int page = 0; page < 2; ++page) {
    game.press("Continue");  // finishes the typing
    EXPECT_EQ(game.getInt("charIntro"), 0);
    game.press("Continue");
  }
  game.waitForScene("LevelSelect");
  game.press("Room 1");
  EXPECT_FALSE(game.hasButton("Back"));
  EXPECT_FALSE(LevelSelect::instance->levelBGs[1]->activeSelf());
  game.press("Visit 0");
  game.waitForScene("Story1");
}

TEST_F(OlderScreensTest, NewChaptersOpenOnceAndTheStripStopsAtTheEarliest) {
  // Chapter eight is unlocked without its animation flag, so the menu must play the opening and
  // store eightAnimation as 1; threeAnimation is already set.
  launchInto("OlderMenu", {"charIntro", "EightUnlocked", "FourUnlocked", "ThreeUnlocked", "threeAnimation"});
  const MainMenu& menu = *MainMenu::instance;
  EXPECT_EQ(menu.levelSelectSlider->position.x, -606);
  EXPECT_EQ(game.getInt("eightAnimation"), 1);
  EXPECT_FALSE(menu.chapterLocks.at(3).lockImage->activeSelf());
  for (const char* name : {"Play", "Chapter 5", "Chapter 4"}) game.press(name);
  game.waitForScene("LevelSelect4");
}

TEST_F(OlderScreensTest, TheMenuReturnsOnlyToARealRoom) {
  launchInto("OlderMenu", {"charIntro"});
  // "Game" is no room, so the menu must stay, which the ASSERT at the start of the second pass
  // proves. Story7 must come last, as it leaves the menu.
  for (const char* room : {"Game", "Story7"}) {
    ASSERT_TRUE(game.hasScene("OlderMenu"));
    game.set("InsideRoom", 1);
    game.set("levelToStart", room);
    MainMenu::instance->ShowSelectStory(true);
    game.wait(0.5);
  }
  game.waitForScene("Story7");
}

TEST_F(OlderScreensTest, AnInterruptedLevelResumesAfterTheCover) {
  launchInto("OlderMenu", {"charIntro"});
  // Set only now: launchInto has to pass through the first menu, where an unfinished level would
  // resume at once.
  GameConstants::MiddleOfGame = 1;
  game.waitForScene("Game", 8);
}

TEST_F(OlderScreensTest, AChapterChoosesTheFurthestRoomAndTypesItsStoryOnce) {
  launchInto("LevelSelect2", {"chap2lvl1complete", "chap2lvl2complete"});
  // A function, because opening the scene again replaces the LevelSelect instance. With rooms 1
  // and 2 complete the furthest is the third, index 2.
  const auto furthest = [] { return LevelSelect::instance->levelButtons[2]; };
  EXPECT_EQ(game.getText("levelToStart"), furthest()->levelToStart);
  EXPECT_FALSE(furthest()->unlockedText->finishedTyping);
  game.open("LevelSelect2");
  // Far shorter than the typing, which was still going a second after the first opening, so a
  // finished text here means it was not typed again.
  game.wait(0.2);
  EXPECT_TRUE(furthest()->unlockedText->finishedTyping);
}

TEST_F(OlderScreensTest, TheOlderPanelTakesAWhisperForOff) {
  // Not quite silent, yet the button must read Music Off, and pressing it gives full volume.
  game.set("Music Volume", 0.05f);
  launchInto("OlderMenu", {"charIntro"});
  for (const char* name : {"Settings", "Music Off", "Close"}) game.press(name);
  EXPECT_EQ(GameConstants::MusicVolume.get(), 1);
  game.waitForButton("Play");
}

}  // namespace
}  // namespace tessara
