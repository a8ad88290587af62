// The back key on every panel and screen that a player reaches: it does what the panel's close or back button does,
// and nothing where the game holds the player to a step.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "support/game_test.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

// Seeds stored values, so it belongs before the launch that is to read them.
void setAll(Driver& game, std::initializer_list<std::pair<const char*, int>> values) {
  for (const auto& [key, value] : values) game.set(key, value);
}

// Seeds nothing itself: called alone it gives a new player's start, and callers that want another
// player store the values first.
void launch(Driver& game) {
  game.launch();
  game.waitUntil([] { return !DontDestroy::Loading(); }, "the start");
}

// A returning player of an old install at the menu, at level 5 unless said.
void atMenu(Driver& game, int level = 5) {
  setAll(game, {{"GameLaunchCounterQZV4", 5},
                {"RealLaunchCounter", 5},
                {"NewGameLaunchCounter", 5},
                {"NoAdsPurchased", 1},
                {"TutorialComplete", 1},
                {"TutorialStep", 9},
                {"Level", level}});
  // Two stories with three marks each make six keys, from Story1Locked to Story2completeTagShown.
  for (int story = 1; story <= 2; ++story)
    for (const char* key : {"Locked", "Completed", "completeTagShown"})
      game.set("Story" + std::to_string(story) + key, 1);
  launch(game);
  game.waitForButton("Play");
}

void inSettings(Driver& game) {
  atMenu(game);
  game.press("Settings");
  game.waitForButton("Privacy");
}

// A player past the onboarding in the third room, with nothing due to open by itself.
void inRoom(Driver& game) {
  // The start reads these values, so they are stored before it. Level 30 stays below the daily
  // login's start level of 1000, which keeps that panel from opening over the room.
  setAll(game, {{"GameLaunchCounterQZV4", 5},
                {"TutorialComplete", 1},
                {"TutorialPlayMatch3Complete", 1},
                {"TutorialBluePrintComplete", 1},
                {"EditDesignTutorialComplete", 1},
                {"TutorialStep", 6},
                {"Level", 30},
                {"ABDailyLoginStartLevel", 1000},
                {"ABToggleLaunchAds", 0},
                {"AdMobOpenAdActive", 0},
                {"PiggyBankTutorialSeen", 1},
                {"FirtAnimationQuest", 1},
                {"SpecialDeal1launch", -1000},
                {"NoAdsPurchased", 1}});
  game.next("ab", "never");  // so that the seeded values stand
  launch(game);
  game.waitForScene("Menu");
  // The coins are cleared after the start and before the room opens, and NotEnoughCoins depends on
  // it.
  game.set("Coins", 0);
  game.open("Story3");
  game.waitForButton("Play");
}

// Order matters: a later name may be a button that the press before it brings up, as Quit is after
// Pause.
void pressAll(Driver& game, std::initializer_list<const char*> names) {
  for (const char* name : names) game.press(name);
}

void onBoard(Driver& game) {
  inRoom(game);
  game.press("Play");
  // The instance can be null until the word screen exists, so it is tested before its fields are
  // read.
  game.waitUntil([] { return WordGui::instance && WordGui::instance->introDone && WordGui::instance->Play; },
                 "the intro");
  game.waitForBoard();
}

void wonLevel(Driver& game) {
  onBoard(game);
  const WordGui& gui = *WordGui::instance;
  while (!gui.gameOver) {
    // The last word can end the level without another board becoming ready, so the wait accepts
    // either, and gameOver has to be asked again before a word is traced.
    game.waitUntil([&] { return gui.gameOver || game.board().ready; }, "the board or the win");
    if (!gui.gameOver) game.trace(game.board().words.front());
    game.wait(0.5);
  }
  // The panel may come up later than gameOver is set, so it needs a wait of its own.
  game.waitUntil([&] { return gui.winPanel->activeInHierarchy(); }, "the win panel");
}

// One row of the table below: the test runs open, expects shown, presses back once, then waits for
// after and expects gone to be missing. An empty list checks nothing. The open function is a plain
// pointer, so its lambda cannot capture, and name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct Case {
  const char* name;
  void (*open)(Driver&);
  std::vector<const char*> shown;  // buttons that say the panel is up
  std::vector<const char*> after;  // buttons on the screen that one back key leads to
  std::vector<const char*> gone;   // and buttons that it must not show
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Case& each, std::ostream* out) { *out << each.name; }

// Where the same button stands in shown and after, as in OnboardingList and RoomPrompt, the back
// key must leave the player in place.
const Case kCases[] = {
    // The menu and what opens over it.
    {"Menu", [](Driver& game) { atMenu(game); }, {"Play"}, {"No", "Yes"}, {"Play"}},
    {"QuitDialog",
     [](Driver& game) {
       atMenu(game);
       // This key opens the dialog; the one that the test presses afterwards closes it again.
       game.back();
     },
     {"No"},
     {"Play"},
     {"No"}},
    {"MenuAtLevelOne", [](Driver& game) { atMenu(game, 1); }, {"Play"}, {"Play"}, {"No"}},
    {"Settings", inSettings, {"Privacy"}, {"Play"}, {"Privacy"}},
    {"Share",
     [](Driver& game) {
       inSettings(game);
       game.press("Share");
     },
     {"Share Now"},
     {"Privacy"},
     {"Share Now"}},
    {"Language",
     [](Driver& game) {
       inSettings(game);
       game.press("Language");
     },
     {"French"},
     {"Privacy"},
     {"French"}},
    {"MoreGames",
     [](Driver& game) {
       inSettings(game);
       game.press("More Games");
     },
     {"Get Petalwick Garden"},
     {"Privacy"},
     {"Get Petalwick Garden"}},
    {"SignInFailed",
     [](Driver& game) {
       inSettings(game);
       // Scripted just before the press, so that this sign-in is the one that fails.
       game.next("sign-in", "fail");
       game.press("Sign In");
     },
     {"Retry"},
     {"Privacy", "Sign In", "Close"},
     {"Retry"}},
    {"DeleteFailed",
     [](Driver& game) {
       setAll(game, {{"CheckServerPanelData", 1}, {"GoogleSignInActive", 1}});
       inSettings(game);
       // The network goes only after the start and the settings are through, so that the deletion
       // is what fails.
       game.network(false);
       pressAll(game, {"Delete Progress", "Yes"});
     },
     {"Retry"},
     {"Privacy", "Close"},
     {"Retry"}},
    {"Clients",
     [](Driver& game) {
       game.set("ActiveSceneValue", 0);
       atMenu(game);
       game.press("Play");
     },
     {"Enter", "Close"},
     {"Play"},
     {"Enter"}},
    // A new player's first list comes at level 1, after the onboarding's room.
    {"ClientsOnAFirstVisit",
     [](Driver& game) {
       game.set("ActiveSceneValue", 0);
       atMenu(game, 1);
       game.press("Play");
     },
     {"Enter", "Close"},
     {"Play"},
     {"Enter"}},
    // The onboarding's list has no way aside.
    {"OnboardingList",
     [](Driver& game) {
       launch(game);
       game.press("Continue", 4);
       game.wait(1);
     },
     {"Enter"},
     {"Enter"},
     {"Play"}},

    // A room and its panels.
    {"Room", inRoom, {"Play"}, {"No", "Yes"}, {"Play"}},
    {"ExitRoom",
     [](Driver& game) {
       inRoom(game);
       game.back();
     },
     {"No"},
     {"Play"},
     {"No"}},
    {"BuyBubble",
     [](Driver& game) {
       inRoom(game);
       game.press("Unlock Bed");
     },
     {"Buy"},
     {"Play", "Unlock Bed"},
     {"Buy", "No"}},
    {"Shop",
     [](Driver& game) {
       inRoom(game);
       game.press("Gems");
     },
     {"Buy100Gems"},
     {"Watch"},
     {"Buy100Gems"}},
    {"FreeGems",
     [](Driver& game) {
       inRoom(game);
       game.press("Gems");
       // The shop's way back leads to the free gems first, as the Shop row expects, so one back
       // key from it reaches this panel.
       game.back();
     },
     {"Watch"},
     {"Play"},
     {"Watch"}},
    {"Deals",
     [](Driver& game) {
       inRoom(game);
       game.open("SpecialDeal", true);
     },
     {"Daily buy"},
     {"Play"},
     {"Daily buy"}},
    {"PiggyBank",
     [](Driver& game) {
       inRoom(game);
       game.press("Piggy Bank");
     },
     {"Close"},
     {"Play"},
     {"Close"}},
    {"Quests",
     [](Driver& game) {
       inRoom(game);
       game.press("Quests");
     },
     {"Close"},
     {"Play"},
     {"Close"}},
    {"LiveEvent",
     [](Driver& game) {
       inRoom(game);
       game.press("Live Event");
     },
     {"Close"},
     {"Play"},
     {"Close"}},
    {"RoomSettings",
     [](Driver& game) {
       inRoom(game);
       game.press("Settings");
     },
     {"Privacy"},
     {"Play"},
     {"Privacy"}},
    {"EditDesign",
     [](Driver& game) {
       inRoom(game);
       // No button is listed as a mark of this mode, so the check rests on Play being there after
       // the back key.
       game.press("Edit Design");
     },
     {},
     {"Play"},
     {}},
    {"NotEnoughCoins",
     [](Driver& game) {
       inRoom(game);
       pressAll(game, {"Unlock Bed", "Buy"});
     },
     {},
     {"Play"},
     {"Buy"}},
    {"YourRewards",
     [](Driver& game) {
       inRoom(game);
       game.open("TimerReward", true);
     },
     {"Close"},
     {"Play"},
     {"Close"}},
    // The onboarding's room prompts the player step by step.
    {"RoomPrompt",
     [](Driver& game) {
       launch(game);
       pressAll(game, {"Continue", "Enter"});
       game.waitForButton("Continue");
     },
     {"Continue"},
     {"Continue"},
     {"No"}},

    // The word screen.
    {"Board", onBoard, {"Pause"}, {"Resume"}, {}},
    {"Pause",
     [](Driver& game) {
       onBoard(game);
       game.press("Pause");
     },
     {"Resume"},
     {"Pause"},
     {"Resume"}},
    {"QuitLevel",
     [](Driver& game) {
       onBoard(game);
       // With nothing named in after, the wait for it ends at once, and what counts is that Keep
       // Playing is gone after the last half second.
       pressAll(game, {"Pause", "Quit"});
     },
     {"Keep Playing"},
     {},
     {"Keep Playing"}},
    {"BoosterOffer",
     [](Driver& game) {
       onBoard(game);
       // The offer to buy needs an empty stock, so the count is cleared once the board is up and
       // before the press.
       GameConstants::glass = 0;
       game.press("Glass");
     },
     {"Buy Glass"},
     {"Pause"},
     {"Buy Glass"}},
    {"Win", wonLevel, {"Next Level", "Back to Room"}, {"Play"}, {"Next Level"}},
};

class BackKeyTest : public GameTest, public testing::WithParamInterface<Case> {
 protected:
  void expectButtons(const std::vector<const char*>& names, bool shown) {
    for (const char* name : names) EXPECT_EQ(game.hasButton(name), shown) << name << "; " << game.describeScreen();
  }
};

TEST_P(BackKeyTest, DoesWhatThePanelsWayBackDoes) {
  const Case& each = GetParam();
  each.open(game);
  game.wait(1.5);
  expectButtons(each.shown, true);
  game.back();
  game.waitUntil(
      [&] { return std::ranges::all_of(each.after, [&](const char* name) { return game.hasButton(name); }); },
      "the screen after the back key");
  // The wait above ends as soon as the new buttons are there; the half second gives the old panel
  // time to go, and catches a new button that vanishes again.
  game.wait(0.5);
  expectButtons(each.after, true);
  expectButtons(each.gone, false);
}

// The name function replaces the plain index, so a failing panel shows by name, as in
// EachPanel/BackKeyTest.DoesWhatThePanelsWayBackDoes/Settings.
INSTANTIATE_TEST_SUITE_P(EachPanel, BackKeyTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessara
