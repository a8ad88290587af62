/*
 * Plays rooms by taps from the first launch to the end of the last one: the tutorial's road,
 * buying and confirming pieces, completion with its reward paid at once or later, damaged saves
 * and the scripted rooms. The helpers of RoomTest do the groundwork: own and the two onboarding
 * helpers write the save, enter starts the game in a room with a given number of coins, and buy
 * and furnish press the offers. Tests then compare the screen with the saved values, and often
 * kill the game in between to see what a new start restores.
 */
#include "core/state/rewards.h"
#include "engine/base/strings.h"
#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "rewards/room_complete/ui_reward_handler.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "room_test.h"
#include "rooms/room/room_scene.h"
#include "support/temp_folder.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using FirstRoomsTest = RoomTest;

TEST_F(FirstRoomsTest, ANewInstallDecoratesItsFirstRoomAndReachesTheFirstLevel) {
  game.launch();
  for (const char* button : {"Continue", "Enter"}) game.press(button);
  game.waitForScene("HUD");
  game.waitForButton("Continue");
  expectCleanScreen();
  for (int line = 0; line < 2; ++line) game.press("Continue");
  buy("Clean up");
  for (const char* piece : {"Sofa", "Coffee Table", "Chandelier", "Armchair", "Round Table", "Floor Lamp"})
    furnish(piece, 1);
  game.waitForButton("Continue");
  // The scene is Story2 and its keys begin with Room2, yet a new install calls it Room 1. An old
  // install reads Room 2 for the same scene.
  EXPECT_TRUE(game.hasText("Room 1 Complete!"));
  EXPECT_EQ(game.getInt("Coins"), 525);
  EXPECT_EQ(game.getInt("Room2_FloorLamp_option"), 1);
  expectCleanScreen();

  // Thanks, the gift, and the reward itself.
  for (int panel = 0; panel < 3; ++panel) game.press("Continue");
  EXPECT_EQ(game.getInt("Story2rewarded"), 1);
  game.waitForScene("Menu");
  game.wait(5);
  game.press("Enter");
  furnish("Sofa 1", 2);
  EXPECT_FALSE(game.hasButton("Sofa 1")) << "the room takes no taps until the host has spoken";
  game.press("Continue");
  // With its sofa placed, the second room sells nothing more for now, which leaves Play as the way
  // on.
  EXPECT_THAT(offers(), testing::IsEmpty());
  game.press("Play");
  game.waitForScene("Game");
  EXPECT_EQ(game.getInt("TutorialComplete"), 1);

  std::vector<std::string> steps;
  for (const Json& event : game.events()) steps.push_back(textOf(event["parameters"], "tutorial_id"));
  // The ids from 19_20001 to 19_20034 must each come exactly once, so a step reported again after
  // a change of scene fails just as a missing one does.
  for (int step = 1; step <= 34; ++step)
    EXPECT_THAT(steps, testing::Contains(fmt::format("19_{}", 20000 + step)).Times(1));
}

// A new player's whole road by taps, up to the first level won: the room offers nothing of its own until the host
// has handed over in the second room, and then only Play.
TEST_F(FirstRoomsTest, ANewPlayerIsOfferedPlayOnlyOnceTheHostHasHandedOver) {
  // Gathers the names in the order of this list, so a comparison with ElementsAre does not depend
  // on where the buttons lie.
  const auto roomButtons = [this] {
    std::vector<std::string> shown;
    for (const char* name : {"Play", "Gems", "Home", "Settings", "Edit Design", "Your Rewards"})
      if (game.hasButton(name)) shown.push_back(name);
    return shown;
  };
  const auto step = [this] { return game.getInt("TutorialStep", 0); };
  game.launch();
  for (const char* button : {"Continue", "Enter"}) game.press(button);
  // The two opening dialogues are steps -3 and -2. Then the step is 3 and stays there through the
  // whole first room, until the sofa of the second one is in place.
  for (const int dialogue : {-3, -2}) {
    game.waitForButton("Continue");
    EXPECT_EQ(step(), dialogue);
    game.press("Continue");
  }
  game.waitForButton("Unlock Clean up");
  EXPECT_EQ(step(), 3);
  EXPECT_THAT(roomButtons(), IsEmpty());
  buy("Clean up");
  for (const char* piece : {"Sofa", "Coffee Table", "Chandelier", "Armchair", "Round Table", "Floor Lamp"}) {
    // A button that appears late would slip past an immediate look, hence the second of waiting
    // before each piece.
    game.wait(1);
    EXPECT_THAT(roomButtons(), IsEmpty()) << "before the " << piece;
    furnish(piece, 1);
    EXPECT_EQ(step(), 3);
  }
  for (int panel = 0; panel < 3; ++panel) {
    game.waitForButton("Continue");
    EXPECT_THAT(roomButtons(), IsEmpty()) << "on the room's end, panel " << panel + 1;
    game.press("Continue");
  }
  game.waitForScene("Menu");
  game.wait(5);
  game.press("Enter");
  game.waitForButton("Unlock Sofa 1");
  EXPECT_EQ(step(), 3);
  EXPECT_THAT(roomButtons(), IsEmpty());
  furnish("Sofa 1", 1);
  game.waitForButton("Continue");
  // Step 4 lasts while the host speaks, and step 5 begins with Play on offer.
  EXPECT_EQ(step(), 4);
  EXPECT_THAT(roomButtons(), IsEmpty()) << "while the host speaks";
  game.press("Continue");
  game.waitForButton("Play");
  EXPECT_EQ(step(), 5);
  EXPECT_THAT(roomButtons(), ElementsAre("Play"));
  // The tutorial counts as complete when the level is entered, not when Play appears.
  EXPECT_EQ(game.getInt("TutorialComplete"), 0);
  game.press("Play");
  game.waitForScene("Game");
  EXPECT_EQ(game.getInt("TutorialComplete"), 1);
  game.waitUntil([] { return WordGui::instance && WordGui::instance->introDone; }, "the level's intro");
  while (!WordGui::instance->gameOver) {
    // Either outcome ends the wait: after the last word the board does not become ready again, and
    // waiting for it alone would never finish. The same reason calls for the second look at
    // gameOver before tracing.
    game.waitUntil([&] { return WordGui::instance->gameOver || game.board().ready; }, "the board or the win");
    if (!WordGui::instance->gameOver) game.trace(game.board().words.front());
  }
  game.waitUntil([] { return WordGui::instance->winPanel->activeInHierarchy(); }, "the win panel");
  EXPECT_EQ(step(), 6);
  EXPECT_EQ(game.getInt("TutorialPlayMatch3Complete"), 1);

  // A damaged save that has lost the tutorial's flags in the finished first room still offers Play there, whether
  // its step is one that the road never holds in that room or the one it held until the room was finished.
  holdBackDeals(game);
  for (const int damagedStep : {2, 3}) {
    game.set("TutorialStep", damagedStep);
    // Both flags are cleared and the level is put back to 1, so nothing but the step and the
    // finished room is left to tell how far the player has come.
    for (const char* flag : {"TutorialComplete", "TutorialPlayMatch3Complete"}) game.set(flag, 0);
    game.set("Level", 1);
    game.wait(0.1);
    game.relaunch();
    game.waitForScene("Menu");
    game.open("Story2");
    game.waitForButton("Play");
    EXPECT_THAT(roomButtons(), Contains("Play")) << "step " << damagedStep;
  }
}

TEST_F(FirstRoomsTest, AnOldInstallIsShownTheBlueprintBeforeItsFirstPurchase) {
  beOldInstall();
  enter("Story1", 525);
  game.press("Continue");
  game.wait(0.5);
  EXPECT_TRUE(open_room::screen().showingBlueprint);
  game.press("Continue");
  game.press("Continue");
  EXPECT_EQ(game.getInt("TutorialBluePrintComplete"), 1);

  buy("Sofa 1");
  game.waitForButton("Option 1");
  // The first purchase has to be settled by a choice: Confirm is missing until an option is
  // tapped, and Cancel is missing after that too.
  EXPECT_FALSE(game.hasButton("Confirm"));
  game.press("Option 1");
  EXPECT_FALSE(game.hasButton("Cancel"));
  for (const char* button : {"Confirm", "Continue", "Play"}) game.press(button);
  game.waitForScene("Game");
}

class CompletionTest : public RoomTest {
 protected:
  // Prepares the save and not the running game, so a test that moves to a new data folder calls it
  // again before the first launch there.
  void SetUp() override {
    bePastOnboarding();
    game.set("GameRated1", 1);
  }
  void reachReward() {
    // Passes the thanks and the gift, and stops at the reward, which each test claims in its own
    // way.
    for (int panel = 0; panel < 2; ++panel) game.press("Continue");
    game.wait(1);
  }
};

TEST_F(CompletionTest, ARewardLeftUnclaimedWaitsForTheNextVisitAndIsPaidOnce) {
  beOldInstall();
  // Everything but the lamp, so that the one purchase below completes the room.
  own({"Room2_Cleanup1", "Room2_Sofa1", "Room2_CoffeeTable1", "Room2_Chandelier1", "Room2_Armchair1",
       "Room2_RoundTable1"});
  enter("Story2", 5000);
  buy("Floor Lamp 1");
  game.waitForButton("Confirm");
  game.wait(0.5);
  // The game dies with the lamp paid for but its option not yet confirmed. The next visit must
  // still find the room complete.
  game.kill();

  enter("Story2", 0);
  EXPECT_TRUE(game.hasText("Room 2 Complete!"));
  reachReward();
  const ERewardType kind = open_room::room().rewardType;
  // Worked out before the claim, because the balance is about to change and the scene is left
  // afterwards.
  const int expected = balanceOf(kind) + open_room::room().rewardAmount;
  game.press("Claim");
  // Claims a second time behind the button, as a double tap might; the balance must show one
  // payment.
  open_room::screen().ClaimReward();
  EXPECT_EQ(balanceOf(kind), expected);
  EXPECT_EQ(game.getInt("Story2Completed"), 1);
  EXPECT_EQ(game.getInt("Story2available"), 0);
  game.waitForScene("Menu");
}

TEST_F(CompletionTest, AVideoDoublesTheReward) {
  beOldInstall();
  // The keys look alike but differ: Story3complete says that the room is furnished and
  // Story3available that its reward is still waiting. A claim sets Story3Completed and turns the
  // second back to 0.
  own({"Story3complete", "Story3available"});
  enter("Story3", 0);
  reachReward();
  const ERewardType kind = open_room::room().rewardType;
  const int expected = balanceOf(kind) + 2 * open_room::room().rewardAmount;
  // Calls the handler that runs at the end of a video, so no advert has to be played.
  open_room::panels().rewardHandler->OnRewardedVideoCompleted();
  EXPECT_EQ(balanceOf(kind), expected);
  EXPECT_EQ(game.getInt("2x_rewardclaimroom3"), 1);
}

// The testers' Complete Room opens the panels again over a room that has paid. Its reward's button leads on, as after a
// claim, and pays nothing more, at once or later.
TEST_F(CompletionTest, APaidRoomsPanelOpenedAgainLeadsOnAndPaysNothing) {
  for (const bool newInstall : {false, true}) {
    SCOPED_TRACE(newInstall);
    const TempFolder phone;
    game.app.options.dataFolder = phone.path();
    // The Developer button pressed below belongs to test builds, so the build type is set before
    // the launch.
    game.app.options.settings.buildType = "Test";
    SetUp();  // on the new phone
    if (!newInstall) beOldInstall();
    own({"Story3complete", "Story3Completed", "Story3rewarded"});
    game.set("ABDailyLoginStartLevel", 1000);
    holdBackDeals(game);
    enter("Story3", 0);
    for (const char* button : {"Developer", "Complete Room", "Developer", "Continue", "Continue"}) game.press(button);
    const int coins = game.getInt("Coins"), gems = game.getInt("Gems");
    // The button's name depends on the install: a new one is told of a reward to come and
    // continues, an old one claims on the spot.
    game.press(newInstall ? "Continue" : "Claim");
    game.waitForScene("Menu");
    EXPECT_EQ(game.getInt("Coins"), coins);
    EXPECT_EQ(game.getInt("Gems"), gems);
    // Unchanged balances would not reveal a reward that was put off, so the list of timed ones
    // must be empty too.
    EXPECT_THAT(TimerBaseRewardHandler::Instance->savedData, IsEmpty());
    // The game stops before phone goes out of scope, since its data lies in that folder.
    game.quit();
  }
}

// A new install's room pays later. The override text may give the room its own payout and waiting time, and what the
// popup says is what arrives, then and not before.
TEST_F(CompletionTest, ATimedRoomRewardPaysWhatItsPopupShows) {
  using enum ERewardType;
  // An entry with s 0 serves room 3 too, and t counts seconds, so 60 is one minute. In the third
  // case the 10 in the room's own entry is not used and the wait stays at 90. In the last the
  // room's entry gives 4 bulbs, while the time comes from the entry for 0: 180 seconds, three
  // minutes.
  const struct {
    const char* overrides;
    int amount;
    ERewardType kind;
    int minutes;
  } cases[] = {
      {"", 5000, Coins, 90},
      {R"({"complete":[{"s":0,"a":50,"r":"coins","t":60}]})", 50, Coins, 1},
      {R"({"complete":[{"s":3,"a":30,"r":"gems","t":10}]})", 30, Gems, 90},
      {R"({"complete":[{"s":3,"a":4,"r":"bulb"},{"s":0,"a":50,"r":"coins","t":180}]})", 4, Bulb, 3},
  };
  for (const auto& [overrides, amount, kind, minutes] : cases) {
    SCOPED_TRACE(overrides);
    const TempFolder phone;
    game.app.options.dataFolder = phone.path();
    SetUp();  // on the new phone
    game.set("ABStoryRewards", std::string(overrides));
    game.set("ABDailyLoginStartLevel", 1000);
    holdBackDeals(game);
    own({"Story3complete", "Story3available"});
    enter("Story3", 0);
    reachReward();
    const UIRewardHandler& popup = *open_room::panels().rewardHandler;
    EXPECT_EQ(popup.amountText->text(), std::to_string(amount));
    // The leading space and the full stop keep a longer number or a wrong plural from matching.
    EXPECT_THAT(popup.timerText->text(),
                testing::HasSubstr(fmt::format(" in {} minute{}.", minutes, minutes == 1 ? "" : "s")));
    // Read before the popup closes, so a payment made at that moment as well as later would show
    // as twice the amount.
    const int before = balanceOf(kind);
    game.press("Continue");
    game.waitForScene("Menu");
    game.press("Enter");
    // Stops half a minute short, which leaves room for the taps before the reward is due. The 40
    // seconds further down then pass the end for each of the waiting times.
    game.background(minutes * 60.0 - 30);
    game.press("Your Rewards");
    game.waitForButton("Close");
    EXPECT_FALSE(game.hasButton("ClaimButton"));
    game.press("Close");
    game.background(40);
    game.press("Your Rewards");
    game.press("ClaimButton");
    EXPECT_EQ(balanceOf(kind), before + amount);
    game.quit();
  }
}

using DamagedRoomTest = RoomTest;

// A piece bought makes those that follow it eligible; flags that a damaged save holds as anything but 1 must not leave
// a room with one piece bought, where no other rule makes offers, with nothing to buy.
TEST_F(DamagedRoomTest, ThePiecesThatFollowABoughtOneAreOfferedWhateverTheirFlagsHold) {
  holdBackDeals(game);
  beOldInstall();
  bePastOnboarding();
  enter("Story2", 0);
  std::vector<std::string> others;
  // The names are taken from the open room, so pieces added to it later are covered without a
  // change here.
  for (const auto& piece : open_room::room().allObjects)
    if (piece->objectName != "Room2_Cleanup1") others.push_back(piece->objectName + "_canUnlock");
  game.kill();
  own({"Room2_Cleanup1"});
  // Zero and three kinds of junk, each written to the flags of all the other pieces, with the room
  // started afresh each time.
  for (const int junk : {-1, 0, 2, 2'000'000'000}) {
    for (const std::string& key : others) game.set(key, junk);
    enter("Story2", 5000);
    EXPECT_THAT(offers(), testing::Contains("Sofa 1")) << junk;
    game.kill();
  }
}

// A room is rewarded only once it is complete.
TEST_F(DamagedRoomTest, AFurnishedAndRewardedRoomCountsAsCompleteWhateverItsFlagHolds) {
  beOldInstall();
  bePastOnboarding();
  own({"Room2_Cleanup1", "Room2_Sofa1", "Room2_CoffeeTable1", "Room2_Chandelier1", "Room2_Armchair1",
       "Room2_RoundTable1", "Room2_FloorLamp1", "Story2rewarded", "Story2Completed"});
  for (const int junk : {0, -7, 100'000}) {
    game.set("Story2complete", junk);
    enter("Story2", 0);
    // Entering the room repairs the flag in the save. It must do so without making the reward
    // available again, or a paid room would pay twice.
    EXPECT_EQ(game.getInt("Story2complete"), 1) << junk;
    EXPECT_EQ(game.getInt("Story2available"), 0) << "the reward was paid: " << junk;
    game.kill();
  }
}

using EveryRoomTest = RoomTest;

// Catches a price tag or a bubble that lies under the HUD, off the screen, or under another.
TEST_F(EveryRoomTest, CanBeFurnishedToItsEndByTaps) {
  bePastOnboarding();
  own({"Room1_Sofa1", "Room1_CoffeeTable_canUnlock"});  // the first room waits for a level after its sofa
  // Enough coins that no price stands in the way of the tour.
  enter("Story1", 1000000);
  for (int story = 1; story <= 22; ++story) {
    const std::string scene = "Story" + std::to_string(story);
    SCOPED_TRACE(scene);
    std::shared_ptr<Bundle> bundle;
    // The bundle is mounted before the scene opens, because the room looks for its contents then.
    // A room without a file of its own goes on without one.
    if (const auto bytes = readFile(bakedFolder() / "host/rooms" / toLower(scene)))
      resources().mount(bundle = Bundle::open(*bytes));
    game.open(scene);
    game.wait(1.5);
    while (open_room::room().LevelComplete != 1) {
      // Offers come back some time after a purchase, so the loop waits for one and does not take
      // an empty list for the end of the room.
      game.waitUntil([] { return !offers().empty(); }, "an offer");
      const SceneObject& piece = *open_room::unlockButtons().back()->myObject;
      buy(piece.displayName);
      // A bonus piece puts its gift in front of the choice, so that is claimed before Confirm; a
      // clean-up has no options and nothing to confirm.
      if (piece.IsBonusFurniture()) game.press("Claim Bonus");
      if (!piece.isCleanUpObject) game.press("Confirm");
      game.wait(piece.isCleanUpObject ? 3 : 0.5);
      expectCleanScreen();
    }
    game.waitForButton("Continue");
  }
}

using ScriptedRoomTest = RoomTest;

TEST_F(ScriptedRoomTest, TheWorkshopKeepsItsStepsAcrossVisitsAndThenOffersTheCouch) {
  holdBackDeals(game);
  bePastOnboarding();
  enter("Workshop", 250);
  game.press("Continue");
  buy("Dirt");
  EXPECT_EQ(game.getInt("Coins"), 250) << "sweeping is free for a player who cannot pay";
  for (const char* button : {"Continue", "OK"}) game.press(button);
  buy("Letter");
  game.wait(0.1);
  game.kill();

  // One coin short of the wall's price: the tap is answered with a panel, and the wall must stay.
  // The count of 2 shows that the sweeping and the letter survived the kill.
  enter("Workshop", 349);
  EXPECT_EQ(open_room::room().totalUnlockedObjects, 2);
  for (const char* button : {"Unlock Wall", "Continue"}) game.press(button);
  EXPECT_EQ(game.getInt("wallDemolished"), 0);
  game.set("Coins", 350);
  buy("Wall");
  game.press("Continue");
  // 350 less the price leaves nothing, which pins the price at exactly 350.
  EXPECT_EQ(game.getInt("Coins"), 0);
  EXPECT_THAT(offers(), ElementsAre("Sofa"));
}

TEST_F(ScriptedRoomTest, TheEventRoomHoldsItsBundleAndMarksTheBedOnlyOnceItIsBought) {
  bePastOnboarding();
  game.set("ChristmasCoins", 100000);
  enter("Story3", 0);
  std::shared_ptr<Bundle> bundle = Bundle::open(*readFile(bakedFolder() / "host/rooms/event01"));
  // Checked before mounting, so a bad bundle fails here and not as a puzzling error inside the
  // room.
  ASSERT_TRUE(holdsSoundRoom(*bundle, "Event01"));
  resources().mount(bundle);
  game.open("Event01");
  game.waitForScene("Event01");
  // Drops the test's own hold on the bundle. From here the room has to keep it alive itself, or
  // its pictures would be gone by the check of the screen.
  bundle.reset();
  game.press("Continue");
  game.press("Close");  // the checkpoints
  expectCleanScreen();

  buy("Event Bed");
  game.press("Close");
  // The tap on the bed brings up a panel that is closed again, and that alone must not mark the
  // bed as bought.
  EXPECT_EQ(game.getInt("bedPurchased_event01"), 0);
}

}  // namespace
}  // namespace tessara
