/*
 * Drives the game by buttons, swipes and the back key, and checks the menu, the story list and the
 * settings by what is on the screen and in the store. A test usually writes its save first and
 * then launches, directly or through openMenu or openStories, so that the start reads those
 * values. Cards and panels move in game time, so the checks wait before they look. Tests that
 * launch in a loop close the game at the end of a pass, before the next launch.
 */
#include "support/menu_test.h"
#include "core/menu/menu_manager.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/localisation.h"
#include "engine/prelude.h"
#include "rooms/stories/ui_story_element.h"
#include "rooms/stories/ui_story_handler.h"

namespace tessara {

namespace {

// Looked up anew on each call, because a kill and a new launch replace the menu. It needs a loaded
// menu, as the pointers are followed unchecked.
UIStoryHandler& storyList() { return *MenuManager::instance->menuCanvasHandler->storyHandler; }

// Canvas positions count from the middle, so a card within one unit of x = 0 is centred. While the
// list is still gliding the answer can be "none", so let it come to rest first.
std::string centredStory() {
  for (const auto& card : storyList().storyElements)
    if (std::abs(card->node().canvasPosition().x) < 1) return card->storySceneName;
  return "none";
}

TEST_F(MenuTest, ANewPlayerIsLedToTheFirstRoomWithNoWayAside) {
  game.launch();
  game.press("Continue", 4);
  game.wait(1);
  expectCleanScreen();
  EXPECT_EQ(centredStory(), "Story2");
  EXPECT_FALSE(game.hasButton("Close"));
  EXPECT_FALSE(game.hasButton("Story1"));
  // The back key must do nothing here: the next line still has to find Enter on the same card.
  game.back();
  game.press("Enter");
  EXPECT_EQ(game.getText("currentStoryRoom"), "Story2");
  EXPECT_EQ(game.getInt("ActiveSceneValue"), 1);
}

// The onboarding shows the first card alone and holds the list still; a damaged save that has lost its tutorial flag
// must not hold a player who has played levels there.
TEST_F(MenuTest, APlayerWhoHasPlayedLevelsChoosesAStoryWhateverTheTutorialFlagSays) {
  // None of these is the 1 that marks a finished tutorial, and they include numbers that no normal
  // save holds.
  for (const int flag : {0, -1, -2'000'000'000, 2}) {
    makeReturningPlayer(game, 3);
    game.set("TutorialComplete", flag);
    // Story2 is marked as unfinished again, yet Enter must lead on to Story4 and not back to
    // Story2.
    game.set("Story2Completed", 0);
    game.set("ActiveSceneValue", 0);
    game.launch();
    game.press("Play");
    game.wait(0.6);
    EXPECT_TRUE(game.hasButton("Close")) << flag;
    game.press("Enter");
    game.waitForScene("Story4");
    game.kill();
  }
}

TEST_F(MenuTest, ANewInstallsStoriesRunSecondFirstThird) {
  game.set("TutorialComplete", 1);
  // The second pass builds on the save of the first, so the order of the pairs matters: finishing
  // Story2 leads to Story1, and finishing Story1 then leads to Story3.
  for (const auto& [finished, next] : {std::pair{"Story2", "Story1"}, {"Story1", "Story3"}}) {
    game.set(std::string(finished) + "Completed", 1);
    game.launch();
    // The game may come up with the main menu, which has Play, or with the story list already
    // open, which has Close; both are accepted.
    game.waitUntil([&] { return game.hasButton("Play") || game.hasButton("Close"); }, "the menu");
    if (game.hasButton("Play")) game.press("Play");
    game.wait(0.5);
    EXPECT_EQ(centredStory(), finished) << "the finished story is celebrated first";
    // Half a second in, the finished story is still in the middle; by 1.7 seconds the list must
    // have moved on to the next.
    game.wait(1.2);
    EXPECT_EQ(centredStory(), next);
    EXPECT_EQ(game.getInt(std::string(finished) + "completeTagShown"), 1);
    game.quit();
  }
  EXPECT_EQ(game.getInt("lastUnlockedRoom"), 2);
  EXPECT_EQ(game.getInt("Story4Locked"), 0);
}

TEST_F(MenuTest, ATapBringsACardToTheMiddleAndALockedOneCannotBeEntered) {
  // The argument is the number of finished stories, so 1 makes the second card the current one.
  openStories(1);
  EXPECT_EQ(centredStory(), "Story2");
  game.press("Story3");
  game.wait(0.5);
  EXPECT_EQ(centredStory(), "Story3");
  EXPECT_FALSE(game.hasButton("Enter"));
  expectCleanScreen();
}

// Wherever a swipe would leave the list, a card comes to rest in the middle, and one that can be entered can be. The
// fourth card is the current one; the first three are finished and the rest locked. A card is 400 pixels wide.
TEST_F(MenuTest, ASwipeComesToRestWithACardInTheMiddle) {
  // One swipe and where it must end. Moving right, with to greater than from, goes back to earlier
  // cards. The frames set the speed: the fling covers 600 pixels in 4 steps, 150 a step, and the
  // slow swipe 250 in 40, about 6 a step.
  struct Swipe {
    const char* what;
    float from, to;  // screen pixels across, at half height
    int frames;
    const char* centred;
    bool enterable;
  };
  // A short swipe of 100 pixels, a quarter of a card, already moves one card, while 20 pixels fall
  // back to Story4. The slow swipe passes half a card and settles on the one before. The fling
  // must go well beyond the card and a half that the finger covers.
  for (const Swipe& swipe : {Swipe{"a short one back", 600, 700, 10, "Story3", true},
                             {"a short one on", 700, 600, 10, "Story5", false},
                             {"a slow one, most of a card back", 400, 650, 40, "Story3", true},
                             {"a fling, a card and a half on and carried further", 1000, 400, 4, "Story11", false},
                             {"a tiny one", 640, 660, 2, "Story4", true}}) {
    SCOPED_TRACE(swipe.what);
    openStories(3);
    ASSERT_EQ(centredStory(), "Story4");
    std::vector<Vec2> path;
    // Gives frames + 1 points, both ends included. The cast keeps the division from being done in
    // whole numbers, which would give 0 until the last step and turn the swipe into a jump.
    for (int step = 0; step <= swipe.frames; ++step)
      path.push_back({std::lerp(swipe.from, swipe.to, static_cast<float>(step) / swipe.frames), 360});
    game.drag(path);
    game.wait(1.5);
    EXPECT_EQ(centredStory(), swipe.centred);
    EXPECT_EQ(game.hasButton("Enter"), swipe.enterable);
    game.kill();
  }
}

TEST_F(MenuTest, TheLastCardInvitesAndItsWebPageOpensOnlyWhenNoAppDid) {
  openStories(22);
  game.press("Stay Tuned");
  game.press("Like Us");
  // Going to the background stands for another app taking the link, after which no web page may be
  // waiting. The second press has no such trip, so the page opens inside the game and has to be
  // closed.
  game.background(5);
  game.wait(2);
  EXPECT_FALSE(game.hasButton("Close link"));
  game.press("Like Us");
  game.press("Close link", 2);
  game.press("Close");
  game.waitForButton("Stay Tuned");
}

TEST_F(MenuTest, TheBackKeyClosesOnePanelAtATime) {
  // The back key leads from the list to the main menu, then to the question whether to quit;
  // pressed there, it refuses, so the question must come up again before Yes can be chosen.
  openStories(0);
  game.back();
  game.waitForButton("Play", 1);
  game.back();
  game.waitForButton("No", 1);
  game.back();
  game.waitForButton("Play", 1);
  game.back();
  game.press("Yes");
  // Either sign of leaving counts. The running check comes first, so the engine is not asked once
  // the app has stopped.
  EXPECT_TRUE(!game.app.running() || engine().quitRequested());
}

TEST_F(MenuTest, AnUnfinishedLevelResumesWithoutTheMenu) {
  makeReturningPlayer(game, 0);
  game.set("MiddleOfGame1.0.0", 1);
  game.launch();
  game.waitForScene("Game", 1.5);
}

TEST_F(MenuTest, TheTipsGoRound) {
  makeReturningPlayer(game, 0);
  // The 17th tip is shown and the counter then goes to 1, not to 18 or 0.
  game.set("TipsCounter", 17);
  game.launch();
  game.wait(1);
  EXPECT_TRUE(game.hasText(localisation().translate("Tips/tip17")));
  EXPECT_EQ(game.getInt("TipsCounter"), 1);
}

TEST_F(MenuTest, AVolumeThatIsNotFullTurnsFullAndThenOff) {
  game.set("Music Volume", 0.5f);
  openMenu();
  game.press("Settings");
  // From 0.5 the first press gives 1 and the second gives 0: a press turns a volume below full up
  // to full, and a full one off. The stored value must also be a float, since a Store::Value
  // compares its type too.
  for (const float volume : {1.f, 0.f}) {
    game.press("Music");
    EXPECT_EQ(game.get("Music Volume"), Store::Value(volume));
  }
  expectCleanScreen();
}

TEST_F(MenuTest, TheSettingsComeBackFromAShareAndFromARating) {
  openMenu();
  // The order is the path itself: each name must be on the screen left by the press before it.
  // Sharing leaves MyImage.png in the data folder, which is checked at the end.
  for (const char* name :
       {"Settings", "Share", "Share Now", "Close share", "Close", "Rate", "Close link", "OK", "Close"})
    game.press(name);
  game.waitForButton("Play", 1);
  EXPECT_TRUE(fileExists(engine().dataFolder() / "MyImage.png"));
}

TEST_F(MenuTest, TheBackKeyLeavesTheSettingsOnePanelAtATime) {
  game.set("Level", 5);
  openMenu();
  for (const char* name : {"Settings", "Share"}) game.press(name);
  // The first back key closes the share panel and uncovers Privacy in the settings; the second
  // closes the settings and uncovers Play.
  for (const char* underneath : {"Privacy", "Play"}) {
    game.back();
    game.waitForButton(underneath, 1);
  }
}

TEST_F(MenuTest, TheSettingsTakeThePlaceOfARoomsHud) {
  game.set("TutorialPlayMatch3Complete", 1);
  game.set("TutorialBluePrintComplete", 1);
  openStories(2);
  game.press("Enter");
  game.press("Settings");
  game.waitForButton("Privacy");
  // This text belongs to the room's HUD, so it must go while the settings are open and be back
  // after Close. The second round leaves by the back key instead.
  EXPECT_FALSE(game.hasText("525"));
  game.press("Close");
  game.waitForButton("Settings", 1);
  EXPECT_TRUE(game.hasText("525"));
  game.press("Settings");
  game.waitForButton("Privacy");
  game.back();
  game.waitForButton("Settings", 1);
}

TEST_F(MenuTest, TheAccountShowsOnlyOnADeviceThatOwnsTheCloudCopy) {
  game.set("GoogleSignInActive", 1);
  game.set("UserEmail", "ada@example.org");
  openMenu();
  for (const bool owns : {false, true}) {
    // Changed while the menu runs, so the panel has to read it again at each opening. The braces
    // turn the bool into an int, the type the store holds.
    game.set("CheckServerPanelData", int{owns});
    game.press("Settings");
    game.waitForButton("Privacy");
    EXPECT_EQ(game.hasText("ada@example.org"), owns);
    EXPECT_EQ(game.hasButton("Delete Progress"), owns);
    EXPECT_EQ(game.hasButton("Sign In"), !owns);
    game.press("Close");
  }
}

TEST_F(MenuTest, ALanguageIsStoredUnderItsOwnValueAndMarked) {
  openMenu();
  for (const char* name : {"Settings", "Language", "Chinese Traditional"}) game.press(name);
  // The stored value has no space, while the language's name and its button do, so one can't be
  // used for the other.
  EXPECT_EQ(game.getText("Language"), "ChineseTraditional");
  EXPECT_EQ(localisation().language().name, "Chinese Traditional");
  game.back();
  game.press("Language");
  game.waitForButton("English");
  // The language in use is marked and no longer offered as a button, while the others, such as
  // English, still are.
  EXPECT_FALSE(game.hasButton("Chinese Traditional"));
  EXPECT_EQ(game.getInt("LanguageSet"), 1);
}

}  // namespace

}  // namespace tessara
