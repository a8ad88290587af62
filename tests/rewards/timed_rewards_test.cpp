/*
 * Checks rewards that fall due after a wait: how they are saved, how the wait behaves when clock,
 * zone or file change, and how the button and the screen show and pay them. The fixture launches
 * the game before each test, and handler() gives the running list, savedData. Tests add to that
 * list, then relaunch, or kill the game and edit the file, to see what a new start makes of it.
 * Waits are moved along with game.background.
 */
#include <array>

#include "core/state/game_constants.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/prelude.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "support/game_test.h"

namespace tessara {
namespace {

// Saved as timerRewardType 1, the number that the hand-written files below use.
constexpr auto kRoom = ETimerRewardType::RoomComplete;

class TimedRewardsTest : public GameTest {
 protected:
  TimedRewardsTest() {
    game.launch();
    game.wait(1);
  }
  static TimerBaseRewardHandler& handler() { return *TimerBaseRewardHandler::Instance; }
  // Goes through engine(), so tests that write the file between a kill and a launch take the path
  // beforehand, while the game still runs.
  static std::filesystem::path file() { return engine().dataFolder() / "data/TimerBaseReward.txt"; }
};

TEST_F(TimedRewardsTest, AnAddedRewardIsOnDiskAtOnceAndSurvivesAKill) {
  handler().AddTimerBaseReward(kRoom, "s1c");
  // An id without a table entry has no waiting time to count from, and it must leave no trace in
  // the file.
  handler().AddTimerBaseReward(kRoom, "not in the table");
  game.frame();
  // The end is 90 minutes after the reward was earned: the constructor's one second makes that
  // 10:00:01, hence 11:30:01.
  EXPECT_EQ(readFile(file()), R"({"timerBaseReward":[{"timerRewardType":1,"rewardId":"s1c",)"
                              R"("day":1,"month":1,"year":2030,"hour":11,"minute":30,"second":1,"zone":0}]})");
  game.relaunch();
  ASSERT_EQ(handler().savedData.size(), 1);
  EXPECT_NEAR(handler().savedData[0].RemainingDateTime(), 5400, 2);
}

// The end is a local time kept with its zone: a move to another zone neither stretches the wait nor ends it early.
TEST_F(TimedRewardsTest, AWaitRunsTheSameInEveryZone) {
  handler().AddTimerBaseReward(kRoom, "s1c");
  game.frame();
  // The entry was saved at offset 0. Read without its zone, 11:30:01 would be ten hours out in the
  // first two rounds, far beyond the two seconds allowed.
  for (const int hours : {-10, 10, 0}) {
    game.kill();
    game.app.clock.setZone(TimeSpan::fromHours(hours));
    game.launch();
    ASSERT_EQ(handler().savedData.size(), 1);
    EXPECT_NEAR(handler().savedData[0].RemainingDateTime(), 5400, 2) << hours;
  }
}

// No wait outlasts the reward's own 90 minutes: not when the clock is set back a day after it was earned, nor from a
// file whose end is in the year 9999. Held, it runs down from there like any other, on the screen through a pause too.
TEST_F(TimedRewardsTest, AWaitIsNeverLongerThanTheRewardsOwnLength) {
  GameConstants::Level = 8;
  const auto path = file();
  for (const bool fromFile : {false, true}) {
    game.kill();
    if (fromFile)
      writeFile(path,
                R"({"timerBaseReward":[{"timerRewardType":1,"rewardId":"s1c","day":31,"month":12,"year":9999}]})");
    game.launch();
    if (!fromFile) {
      handler().AddTimerBaseReward(kRoom, "s1c");
      game.frame();
      game.kill();
      // Seen from a day earlier, the stored end is a day and 90 minutes away; the launch has to
      // cut that down to the 90 minutes.
      game.app.clock.set(game.app.clock.utcNow().addDays(-1));
      game.launch();
    }
    game.wait(1);
    game.open("Game");
    game.press("Your Rewards");
    game.wait(1);
    // The text is matched up to the first digit of the seconds, which allows for the few that the
    // taps take.
    EXPECT_TRUE(game.hasText("89m : 5")) << game.describeScreen();
    game.background(600);
    game.wait(0.5);
    EXPECT_TRUE(game.hasText("79m : 5")) << game.describeScreen();
    game.relaunch();
    ASSERT_EQ(handler().savedData.size(), 1);
    // 5400 seconds less the 600 in the background leave 4800, and the taps and waits take a few
    // more. Reading it after a relaunch shows that the shortened end was saved and is not set anew
    // at each start.
    EXPECT_NEAR((handler().savedData[0].EndUtc() - game.app.clock.utcNow()).totalSeconds(), 4795, 5);
    // Empties the saved list, so that the second round has its own entry alone.
    handler().savedData.clear();
    handler().SaveData();
    game.frame();
  }
}

TEST_F(TimedRewardsTest, ADamagedFileIsSetAsideAndReadsAsEmpty) {
  const auto path = file();
  game.kill();
  writeFile(path, R"({"timerBaseReward":[{"rewardId")");
  game.launch();
  EXPECT_TRUE(handler().savedData.empty());
  game.quit();
  EXPECT_EQ(readFile(path), R"({"timerBaseReward":[]})");
  // Two files lie in the folder: the new empty list and the damaged one under another name.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(path.parent_path())), 2);
}

// Of every type but the room-complete one there is no screen to pay it, and its badge would never go.
TEST_F(TimedRewardsTest, AnEntryOfATypeThatTheGameDoesNotKnowIsDroppedOnce) {
  struct Case {
    const char* kind;
    bool kept;
  };
  // Known and unknown types are mixed, with a good entry at each end, so dropping one must not
  // cost its neighbours.
  const Case cases[] = {{"1", true}, {"99", false}, {"0", false}, {"2", false}, {"-1", false}, {"1", true}};
  std::string entries;
  for (const auto& [kind, kept] : cases)
    entries += fmt::format(R"({}{{"timerRewardType":{},"rewardId":"s1c","day":1,"month":1,"year":2030}})",
                           entries.empty() ? "" : ",", kind);
  const auto path = file();
  game.kill();
  writeFile(path, R"({"timerBaseReward":[)" + entries + "]}");
  std::string log;
  // Listens from before the launch, because entries are dropped while the list is loaded.
  const LogListener listener([&](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
  game.launch();
  EXPECT_THAT(handler().savedData, testing::Each(testing::Field(&TimerBaseRewardSaveData::TimerRewardType, kRoom)));
  EXPECT_EQ(handler().savedData.size(), std::ranges::count(cases, true, &Case::kept));
  game.relaunch();
  EXPECT_EQ(handler().savedData.size(), 2);
  EXPECT_THAT(linesOf(log), testing::Contains(testing::HasSubstr("unknown type 99 is dropped")).Times(1));
  // Four lines for the four unknown entries over two launches: the second launch finds none, so
  // the shortened list was saved.
  EXPECT_THAT(linesOf(log), testing::Contains(testing::HasSubstr("of the unknown type")).Times(4));
}

TEST_F(TimedRewardsTest, TheCloudNodeReplacesTheListOnlyWhenItHasOne) {
  // The second entry has no id and is dropped. The third has one, but 31 February is no date: it
  // stays and counts as due at once, so the player does not lose it.
  handler().SetSaveDataForCloudSave(parseJson(R"({"tbr":[
      {"trt":1,"rid":"a\"é","d":2,"m":1,"y":2030,"h":9,"ms":8,"s":7},
      {"trt":1,"d":2,"m":1,"y":2030},
      {"trt":1,"rid":"no date","d":31,"m":2,"y":2031}]})"));
  handler().SetSaveDataForCloudSave(parseJson("{}"));
  ASSERT_EQ(handler().savedData.size(), 2);
  EXPECT_EQ(handler().savedData[1].RemainingDateTime(), 0);
  EXPECT_EQ(writeJson(handler().GetSaveDataForCloudSave()["tbr"][0]),
            R"({"trt":1,"rid":"a\"é","d":2,"m":1,"y":2030,"h":9,"ms":8,"s":7})");
  handler().LoadData();
  // The file keeps the quotation mark but not the accented letter, which comes back as a question
  // mark, while the cloud node above returned it whole.
  EXPECT_EQ(handler().savedData[0].RewardId, "a\"?");
}

TEST_F(TimedRewardsTest, AButtonCountsDownToTheSoonestRewardThroughAPause) {
  handler().AddTimerBaseReward(kRoom, "s1c");
  // 5400 less 4800 seconds leave the first reward ten minutes, so the button must show 9 minutes
  // and some seconds and not the longer wait of the one added next.
  game.background(4800);
  handler().AddTimerBaseReward(kRoom, "s2c");
  Node& spot = scenes().activeRoot().addChild("Spot");
  handler().AddNewButton(spot);
  // Adding a button to the same place again must not stack a second one on it.
  handler().AddNewButton(spot);
  EXPECT_EQ(spot.childCount(), 1);
  EXPECT_THAT(spot.named("Timer").require<Text>().text(), testing::StartsWith("9m : 5"));
  EXPECT_FALSE(spot.named("Notification").activeSelf());
  game.background(600);
  EXPECT_TRUE(spot.named("Notification").activeSelf());
  EXPECT_FALSE(spot.named("TimerContainer").activeSelf());
}

TEST_F(TimedRewardsTest, TheScreenPaysADueRewardOnceAndLeavesItsTwinWaiting) {
  GameConstants::Level = 8;
  game.open("Game");
  game.waitForButton("Your Rewards");
  handler().AddTimerBaseReward(kRoom, "s1c");
  // Leaves the first reward three seconds, and its twin, added next, the full 90 minutes.
  game.background(5397);
  handler().AddTimerBaseReward(kRoom, "s1c");
  const int coins = GameConstants::Coins;
  game.press("Your Rewards");
  game.wait(0.5);
  EXPECT_FALSE(game.hasButton("ClaimButton"));
  // The button is not there yet, so this press waits out the rest of the three seconds with the
  // screen open: the row has to turn claimable by itself.
  game.press("ClaimButton");
  game.wait(3);
  EXPECT_EQ(GameConstants::Coins, coins + 5000);
  EXPECT_TRUE(game.hasText(std::to_string(coins + 5000)));
  EXPECT_FALSE(game.hasButton("ClaimButton"));
  expectCleanScreen();
  game.relaunch();
  ASSERT_EQ(handler().savedData.size(), 1);
  // Both entries have the same type and id, so the remaining time is what tells that the due one
  // was removed and not its twin.
  EXPECT_GT(handler().savedData[0].RemainingDateTime(), 5000);
}

// The panel holds its rows with no empty well beneath them, and past three rows it stops growing and scrolls.
TEST_F(TimedRewardsTest, TheScreenFitsItsRowsAndScrollsPastThree) {
  GameConstants::Level = 8;
  game.open("Game");
  game.waitForButton("Your Rewards");
  // Measures within one opening and closes the screen again, so that the next call sees it built
  // from the longer list.
  const auto heights = [this] {
    game.press("Your Rewards");
    game.wait(1);
    const Node& screen = *Ref<Node>(scenes().findNode("Your Rewards Panel"));
    const float well = screen.named("List").screenRect().height();
    const float rows = screen.named("Content").screenRect().height();
    const float panel = screen.named("Panel").screenRect().height();
    game.press("Close");
    game.wait(1);
    return std::array{well, rows, panel};
  };
  handler().AddTimerBaseReward(kRoom, "s1c");
  const auto [well, rows, panel] = heights();
  // One row: the well is as high as its content, within a twentieth.
  EXPECT_NEAR(well, rows, well * 0.05f);
  for (const char* id : {"s2c", "s3c", "s4c"}) handler().AddTimerBaseReward(kRoom, id);
  const auto [fullWell, moreRows, fullPanel] = heights();
  // Four rows: the content is clearly higher than the well, which means that it scrolls, though
  // the panel has grown since the single row.
  EXPECT_GT(moreRows, fullWell * 1.2f);
  EXPECT_GT(fullPanel, panel * 1.2f);
  expectCleanScreen();
}

}  // namespace
}  // namespace tessara
