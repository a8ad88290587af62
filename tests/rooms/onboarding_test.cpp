/*
 * Plays the onboarding through the running game: the tests store keys, launch or relaunch, press
 * buttons by name, wait for texts and scenes, then compare coins, gems and flags. The fixture's
 * helpers bring the game to a chosen point of the story, and stored keys carry progress from one
 * launch to the next. Keys that decide how a launch begins are set before it, while coins are set
 * after it. The first test stands apart, since it checks the text of a time span without a game.
 */
#include "analytics/analytics_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/reward_tables/furniture_reward_handler.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "rooms/screen/ui_manager.h"
#include "support/game_test.h"

namespace tessara {
namespace {

// A zero unit between two others is skipped, so 1 day, 0 hours and 5 minutes reads "1 DAY 5M".
// When nothing smaller is left, the next unit down is shown as zero, as in "2 DAYS 0H". Seconds
// stand alone below a minute. The spacing differs from pair to pair and is compared exactly.
TEST(PiggyTimeTest, ShowsTheTwoLargestUnitsThatAreNotZero) {
  const struct {
    int days, hours, minutes, seconds;
    const char* text;
  } cases[] = {{2, 3, 4, 5, "2 DAYS 3H"}, {2, 0, 0, 0, "2 DAYS 0H"}, {1, 0, 5, 10, "1 DAY 5M"},
               {1, 0, 0, 9, "1 DAY 9S"},  {0, 3, 2, 7, "3 H 2M"},    {0, 3, 0, 7, "3H 7 S"},
               {0, 3, 0, 0, "3 H 0M"},    {0, 0, 1, 0, "1M 0S"},     {0, 0, 0, 59, "59S"}};
  // The units fold into seconds from the largest down: 2 days 3:04:05 is ((2 * 24 + 3) * 60 + 4) *
  // 60 + 5 = 183845.
  for (const auto& [d, h, m, s, text] : cases)
    EXPECT_EQ(UIStoryHUDHandler::PiggyTimeText(TimeSpan::fromSeconds(((d * 24 + h) * 60 + m) * 60 + s)), text);
}

class OnboardingTest : public GameTest {
 protected:
  // A running game is relaunched first, so a second call stands for an interruption: what the
  // player finds afterwards comes from the stored keys.
  void enter(const std::string& room) {
    game.app.running() ? game.relaunch() : game.launch();
    game.wait(1);
    game.open(room);
    game.wait(1);
  }
  void buy(const std::string& name) {
    game.press("Unlock " + name);
    game.press("Buy");
  }
  void chooseAnOption() {
    game.press("Option 2");
    game.press("Confirm");
  }
  // Waits for the words before the button, because the line before has a "Continue" too and
  // pressing that one would leave this line unread. The half second lets the screen settle before
  // it is checked.
  void readOn(const std::string& words) {
    game.waitUntil([&] { return game.hasText(words); }, words);
    game.waitForButton("Continue");
    game.wait(0.5);
    expectCleanScreen();
    game.press("Continue");
  }
  // Where a new install's second room takes over from its first.
  void enterStory1AtTheHandOver(int coins) {
    // Both keys must be stored before the launch, unlike the coins below.
    game.set("TutorialStep", 3);
    game.set("TutorialBluePrintComplete", 1);
    game.launch();
    game.wait(1);
    game.set("Coins", coins);  // after the new install's own coins for its first room
    game.open("Story1");
  }
  // Up to the host's hand-over, with the coins given or the new install's own.
  void enterNewInstallsFirstRoom(std::optional<int> coins = {}) {
    game.launch();
    // Tests whether a number was given, not whether it is zero, so a 0 passed here would be stored
    // as well.
    if (coins) game.set("Coins", *coins);
    readOn("Our first client");
    game.press("Enter");
    readOn("Thank goodness");
    readOn("clean-up");
  }
  // Call this before enter(), so that the room opens with onboarding already behind the player.
  void skipOnboarding() {
    for (const char* key : {"TutorialComplete", "TutorialPlayMatch3Complete", "TutorialBluePrintComplete"})
      game.set(key, 1);
    game.set("Level", 5);
  }
};

TEST_F(OnboardingTest, ANewInstallFinishesARoomStartsALevelAndCollectsThePaymentLater) {
  game.launch();
  readOn("Our first client");
  game.press("Enter");
  readOn("Thank goodness");
  readOn("clean-up");
  buy("Clean up");
  for (const char* piece : {"Sofa", "Coffee Table", "Chandelier", "Armchair", "Round Table", "Floor Lamp"}) {
    buy(piece);
    // Play must stay away between purchases, or the player could leave the first room half
    // decorated.
    EXPECT_FALSE(game.hasButton("Play"));
    chooseAnOption();
  }
  game.press("Continue");
  game.press("Continue");
  readOn("90 minutes");
  game.waitForScene("Menu");
  // What is left after the clean-up and all six pieces, so a changed price or starting sum in this
  // room shows up here.
  EXPECT_EQ(GameConstants::Coins, 525);

  game.press("Enter");
  game.waitForScene("Story1");
  buy("Sofa 1");
  chooseAnOption();
  readOn("short of coins");
  game.press("Play");
  game.waitForScene("Game");
  EXPECT_TRUE(GameConstants::TutorialComplete);

  // 5400 seconds are the 90 minutes the host spoke of, so the payment is due on return.
  game.background(5400);
  enter("Story1");
  // Read after the relaunch and before the claim, so that the 5000 below is the payment alone.
  const int coins = GameConstants::Coins;
  game.press("Your Rewards");
  game.press("ClaimButton");
  game.press("Close");
  game.wait(1);
  EXPECT_TRUE(game.hasText(std::to_string(coins + 5000)));
  EXPECT_TRUE(game.hasButton("Play"));
  // A collected payment must leave no timer behind, or it could be claimed again.
  EXPECT_TRUE(TimerBaseRewardHandler::Instance->savedData.empty());
}

TEST_F(OnboardingTest, AnOldInstallSeesTheBlueprintAndResumesAfterEachInterruption) {
  game.set("GameLaunchCounterQZV4", 3);
  game.set("Level", 1);
  enter("Story1");
  // The rest applies only to an install that does not count as new, so the test stops here if the
  // stored launch count failed to make it an old one.
  ASSERT_FALSE(analytics()._version_2_7_1);
  readOn("drawn up a plan");
  // Reading the first line is not enough to get past it: after a relaunch the plan is explained
  // again.
  enter("Story1");
  readOn("drawn up a plan");
  game.press("Continue");
  readOn("price tag");
  buy("Sofa 1");
  game.waitForButton("Option 1");
  // Interrupted with the picker open. The sofa is already bought, so onboarding goes on to its
  // last line and does not ask for the purchase again.
  enter("Story1");
  readOn("short of coins");
  game.wait(1);
  // Back must not open the way out of the room while Play is the step to take.
  game.back();
  EXPECT_FALSE(game.hasButton("No"));
  EXPECT_FALSE(game.hasButton("Home"));
  game.press("Play");
  game.waitForScene("Game");
}

TEST_F(OnboardingTest, ThePlayButtonOfTheLastStepOutlastsAPanelOverIt) {
  game.set("TutorialStep", 4);
  game.set("Room1_Sofa1", 1);
  game.set("OfferwallGemCount", 10);  // a finished offer, whose panel comes up over the room
  enter("Story1");
  readOn("short of coins");
  // Closes what came up over the room. The Play step underneath must still answer afterwards.
  game.press("OK");
  game.press("Close");
  game.press("Play");
  game.waitForScene("Game");
}

TEST_F(OnboardingTest, ARoomEnteredBeforeTheFirstOnesHandOverHasItsOwnOnboarding) {
  game.set("TutorialStep", -3);
  enter("Story1");
  readOn("drawn up a plan");
  game.press("Continue");
  readOn("price tag");
  buy("Sofa 1");
  chooseAnOption();
  readOn("short of coins");
  game.press("Play");
  game.waitForScene("Game");
}

TEST_F(OnboardingTest, AFurnitureGiftIsDoubledClaimedAndFollowedByThePicker) {
  skipOnboarding();
  enter("Story1");
  // Replaces the loaded table once the room is open but before the purchase, which is when the
  // gift is looked up.
  FurnitureRewardHandler::instance->furnitureRewards = {{1, "Room1_Sofa1", ERewardType::Gems, 5}};
  const int gems = GameConstants::Gems;
  buy("Sofa 1");
  game.waitForButton("Double Bonus");
  // Reports a finished video directly, so no ad has to play. The 5 gems become 10, and the offer
  // to double must then go.
  UIManager::instance->furnitureRewardUI->OnRewardedVideoCompleted();
  game.wait(1.5);
  EXPECT_TRUE(game.hasText("x10"));
  EXPECT_FALSE(game.hasButton("Double Bonus"));
  game.press("Claim Bonus");
  EXPECT_EQ(GameConstants::Gems, gems + 10);
  chooseAnOption();
  game.waitForButton("Play");
}

TEST_F(OnboardingTest, AnUnclaimedGiftComesBackInPlaceOfTheHudAndPaysOnce) {
  holdBackDeals(game);
  skipOnboarding();
  game.set("FurnitureRewardUnclaimed", static_cast<int>(ERewardType::Bulb));
  game.set("FurnitureRewardUnclaimedValue", 3);
  enter("Story1");
  const int bulbs = GameConstants::bulb;
  EXPECT_FALSE(game.hasButton("Play"));
  game.press("Claim Bonus");
  game.waitForButton("Play");
  // A second visit shows that the claim was stored: the count is still 3 above the start, not 6.
  enter("Story1");
  EXPECT_EQ(GameConstants::bulb, bulbs + 3);

  // The first Back asks whether to leave and the second takes the question away again.
  game.back();
  game.waitForButton("No");
  game.back();
  EXPECT_TRUE(game.hasButton("Play"));
}

// The host's hand-over leads to the first piece, which a player short of coins cannot buy: Play is the way on.
TEST_F(OnboardingTest, APlayerWhoCannotPayForTheFirstPieceIsLedToPlay) {
  // 449 is one coin short of the 450 with which a later test buys the sofa, so the two tests hold
  // the limit from both sides.
  for (const int coins : {449, 60}) {
    // The pass before ended with TutorialComplete at 1, and stored keys outlast kill(), so both
    // flags are cleared for the next.
    for (const char* flag : {"TutorialComplete", "TutorialPlayMatch3Complete"}) game.set(flag, 0);
    enterStory1AtTheHandOver(coins);
    game.press("Play");
    game.waitForScene("Game");
    EXPECT_EQ(game.getInt("TutorialComplete"), 1) << coins << " coins";
    game.kill();
  }
}

// A new install's first room is decorated before any level, on coins that a damaged save may not hold: Play earns them,
// whether the coins fall short at the host's hand-over or after some of the room was bought.
TEST_F(OnboardingTest, ANewInstallThatCannotPayForItsFirstRoomIsLedToPlay) {
  enterNewInstallsFirstRoom(60);
  game.press("Play");
  game.waitForScene("Game");
  EXPECT_EQ(game.getInt("TutorialComplete"), 1);
}

TEST_F(OnboardingTest, ANewInstallThatRunsOutOfCoinsInItsFirstRoomIsLedToPlay) {
  enterNewInstallsFirstRoom();
  buy("Clean up");
  // Waiting for the next tag makes sure that the clean-up has gone through before the relaunch.
  game.waitForButton("Unlock Sofa");
  game.relaunch();
  game.wait(1);
  game.set("Coins", 0);
  game.open("Story2");
  game.press("Play");
  game.waitForScene("Game");
  EXPECT_EQ(game.getInt("TutorialComplete"), 1);
}

TEST_F(OnboardingTest, ANewInstallThatCanPayForItsFirstRoomDecoratesItBeforePlay) {
  enterNewInstallsFirstRoom();
  EXPECT_FALSE(game.hasButton("Play"));
  buy("Clean up");
  game.waitForButton("Unlock Sofa");
  EXPECT_FALSE(game.hasButton("Play"));
}

TEST_F(OnboardingTest, APlayerWhoCanPayForTheFirstPieceBuysItBeforePlay) {
  enterStory1AtTheHandOver(450);
  game.waitForButton("Unlock Sofa 1");
  EXPECT_FALSE(game.hasButton("Play"));
  buy("Sofa 1");
  chooseAnOption();
  readOn("short of coins");
  game.press("Play");
  game.waitForScene("Game");
}

// The first room's first piece is a clean-up, which has no options to come back to after the gift.
TEST_F(OnboardingTest, AGiftLeftUnclaimedBeforeANewInstallGivesBackTheFirstRoomAfterItsClaim) {
  // Stored before the first launch, yet the gift is not shown until the clean-up is bought. Its
  // claim must then lead to the sofa's tag, with Play still hidden.
  game.set("FurnitureRewardUnclaimed", static_cast<int>(ERewardType::Gems));
  game.set("FurnitureRewardUnclaimedValue", 4);
  game.launch();
  readOn("Our first client");
  game.press("Enter");
  readOn("Thank goodness");
  readOn("clean-up");
  const int gems = GameConstants::Gems;
  buy("Clean up");
  game.press("Claim Bonus");
  game.waitForButton("Unlock Sofa");
  EXPECT_EQ(GameConstants::Gems, gems + 4);
  EXPECT_FALSE(game.hasButton("Play"));
  buy("Sofa");
  chooseAnOption();
  game.waitForButton("Unlock Coffee Table");
}

}  // namespace
}  // namespace tessara
