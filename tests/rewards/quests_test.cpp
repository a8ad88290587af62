/*
 * Plays the quests through a driven game with its own clock: daily draws, week changes, progress,
 * payment, gifts and the unlock notice. Apart from the array test, each test launches through
 * launchAtLevel, directly or by way of enterRoom, and moves time with comeBackAfter or game.wait.
 * Tasks, progress and stars are reached through static members of QuestManager, so a test can set
 * them behind the screen's back and then press buttons by name to see what the player gets. Saved
 * values that shape the launch have to be written before it.
 */
#include <set>

#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_table.h"
#include "rewards/quests/quest_ui.h"
#include "rewards/quests/star_tiers.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/screen/ui_manager.h"
#include "support/game_test.h"

namespace tessara {
namespace {

using Quests = QuestManager;
using enum QuestManager::AllQuests;

constexpr double kHour = 3600, kDay = 24 * kHour;

// The launch is on a Tuesday at 10:00 UTC, in a zone where the next day has almost begun.
class QuestsTest : public testing::Test {
 protected:
  // The saves come before the launch because the game starts from them. The two start levels of
  // 1000 lie far above the levels used here, which keeps the daily login and the piggy bank from
  // putting their own panels over the quests.
  void launchAtLevel(int level = 22) {
    game.set("Level", level);
    game.set("OriginalLevel", level);
    game.set("ABDailyLoginStartLevel", 1000);
    game.set("NextPiggyBankStartLevel", 1000);
    for (const char* done : {"TutorialComplete", "TutorialPlayMatch3Complete", "TutorialBluePrintComplete"})
      game.set(done, 1);
    game.set("currentStoryRoom", std::string("Story3"));
    game.launch();
    // Gives the first draw time to happen: with the network up, quests begun and no earlier dates
    // saved, draws() reads 1 after this.
    game.wait(2);
  }
  // The returning users' gift is marked as done by hand once the room is open, and the four
  // seconds after that let the room settle before a test looks for its buttons.
  void enterRoom() {
    game.set("FirtAnimationQuest", 1);
    launchAtLevel();
    game.open("Story3");
    ReturnUsersGift::returningUsersGiftDone = true;
    game.wait(4);
  }
  // Leaves one task, in every slot.
  void onlyTask(Quests::AllQuests quest, int target) {
    // With the same task in every slot, no other drawn task can finish by chance and add to the
    // stars that a test counts.
    for (int slot = 0; slot < Quests::dailyQuestsCoutMax; ++slot)
      Quests::SetQuest(slot, static_cast<int>(quest), target);
  }
  void comeBackAfter(double seconds) {
    // The clock moves one second further than asked. Thirty calls with kDay drift by half a
    // minute, which is harmless after a launch at 10:00 but counts in a test that stops just short
    // of midnight.
    game.background(seconds);
    game.wait(1);
  }
  static void check() { Quests::instance->CheckIfAnyQuestIsCompleted(); }
  static int draws() { return GameConstants::QuestRefreshCount; }

  Driver game{{}, *DateTime::of(2030, 1, 1, 10), TimeSpan::fromHours(13)};
};

TEST_F(QuestsTest, ArraysKeepTheirStoredForm) {
  game.launch();
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{}, "AQ=="}, {{0, 35}, "AQAAAAAjAAAA"}, {{-2}, "Af7///8="}};
  // Each pair is checked both ways, since saves already written in this form must still be
  // readable.
  for (const auto& [numbers, text] : cases) {
    writeIntArray("array", numbers);
    EXPECT_EQ(game.getText("array"), text);
    EXPECT_EQ(readIntArray("array"), numbers);
  }
  // Text that cannot be read back gives an empty list, not a part of one and not a failure.
  for (const char* damaged : {"AQAA", "AgAAAAA=", "!"}) {
    game.set("array", std::string(damaged));
    EXPECT_THAT(readIntArray("array"), testing::IsEmpty()) << damaged;
  }
}

TEST_F(QuestsTest, NothingRunsOrCountsBeforeQuestsBegin) {
  launchAtLevel(18);
  EXPECT_EQ(draws(), 0);
  EXPECT_TRUE(Quests::UsingStorageSystem);
  for (const int level : {19, 20}) {
    // The progress added equals the level, so the total tells which calls counted: 20 means that
    // the one at level 19 was ignored, where 39 would mean that both were taken.
    GameConstants::NormalOriginalLevel = level;
    Quests::AddProgressForTask(EARN_GEMS, level);
  }
  EXPECT_EQ(game.getInt("EARN_GEMS"), 20);
}

TEST_F(QuestsTest, AMonthOfDrawsKeepsTheRules) {
  launchAtLevel();
  std::set<int> yesterday;
  int weeklyTasks = 0;
  // The step to the next day sits in the loop's header, so the body sees each day right after its
  // draw, and day 0 sees the draw made at launch.
  for (int day = 0; day < 30; ++day, comeBackAfter(kDay)) {
    SCOPED_TRACE(day);
    ASSERT_EQ(draws(), day + 1);
    // Day 0 is a Tuesday, so day 6 is the first Monday, and 13, 20 and 27 follow. On other days
    // the 50 weekly stars set the day before must still be there.
    const bool newWeek = day == 0 || day % 7 == 6;
    EXPECT_EQ(Quests::WeeklyQuestStars.get(), newWeek ? 0 : 50);
    // One sum covers two resets: the stars and the progress that the previous day left behind must
    // both be back at zero.
    EXPECT_EQ(Quests::DailyQuestStars.get() + Quests::GetProgressForTask(FIND_WORDS), 0);
    Quests::DailyQuestStars = 50;
    Quests::WeeklyQuestStars = 50;
    Quests::AddProgressForTask(FIND_WORDS, 5);

    std::set<int> today;
    for (int slot = 0; slot < 11; ++slot) {
      const int position = Quests::GetQuest(slot);
      const QuestInfo& info = questInfoAt(position);
      today.insert(position);
      EXPECT_FALSE(info.strictlyDontRepeat && yesterday.contains(position));
      EXPECT_GE(Quests::GetQuestCount(slot), info.rangeMin);
      // The upper bound is exclusive: with rangeMin 5 and rangeMax 10, a target of 9 is allowed
      // and 10 is not.
      EXPECT_LT(Quests::GetQuestCount(slot), info.rangeMax);
      EXPECT_FALSE(info.Describe(1).empty());
    }
    // A set drops duplicates, so a size of 11 proves that the eleven slots hold eleven different
    // tasks.
    EXPECT_EQ(today.size(), 11u);
    EXPECT_FALSE(today.contains(0) || (day < 2 && today.contains(12)));
    // These positions exclude one another: a day may hold one of a group or none, but not two.
    EXPECT_LE(today.count(6) + today.count(14), 1u);
    EXPECT_LE(today.count(15) + today.count(17), 1u);
    EXPECT_LE(today.count(20) + today.count(21) + today.count(22), 1u);
    // Counts the days of the current week that drew position 11, starting afresh when the week
    // does, so that a second one within the same week fails.
    weeklyTasks = (newWeek ? 0 : weeklyTasks) + today.contains(11);
    EXPECT_LE(weeklyTasks, 1);
    yesterday = today;
  }
}

TEST_F(QuestsTest, MidnightOnSundayDrawsOnceAndStartsTheWeek) {
  launchAtLevel();
  // Five days and 14 hours after Tuesday 10:00 is midnight at the end of Sunday 6 January. Less
  // the 12 seconds, plus the 3 spent waiting in the two helpers, about 9 seconds of the week are
  // left.
  comeBackAfter(5 * kDay + 14 * kHour - 12);
  Quests::WeeklyQuestStars = 120;
  const int before = draws();
  EXPECT_THAT(Quests::instance->remainingTimeForDailyQuest, testing::MatchesRegex("00h:00m:[01].s"));
  // Crosses midnight with the game in the foreground, so the draw has to come from the running
  // countdown and not from a return to the game.
  game.wait(15);
  EXPECT_EQ(draws(), before + 1);
  EXPECT_EQ(Quests::WeeklyQuestStars.get(), 0);
  EXPECT_EQ(DateTimeHandler::GetDateTimeData("weeklyQuestDate"), DateTime::of(2030, 1, 13, 23, 59, 59));
  // After the draw the countdown must run at the pace of the clock: ten seconds of waiting take
  // about ten seconds off it.
  const double left = Quests::instance->GetRemainingTimeDaily();
  game.wait(10);
  EXPECT_NEAR(left - Quests::instance->GetRemainingTimeDaily(), 10, 1);
}

TEST_F(QuestsTest, WaitsForTheNetworkAndThenCountsDeferredProgress) {
  game.network(false);
  launchAtLevel();
  EXPECT_EQ(draws(), 0);
  game.network(true);
  game.wait(6);
  ASSERT_EQ(draws(), 1);
  GameConstants::WatchedAdForQuest = true;
  GameConstants::PurchaseBoosterForQuest = 4;
  // The second return must find nothing left to add: 1 and 4 stay as they are and do not become 2
  // and 8.
  for (int fetch = 0; fetch < 2; ++fetch) comeBackAfter(1);
  EXPECT_EQ(Quests::GetProgressForTask(WATCH_AD_FOR_2X_REWARD), 1);
  EXPECT_EQ(Quests::GetProgressForTask(PURCHASE_BOOSTER), 4);
}

TEST_F(QuestsTest, AnOlderInstallsTextDatesKeepTheDayAndTheWeek) {
  game.set("WeeklyQuestStars", 90);
  game.set("WeeklyhQuestStartDate", std::string("01/06/2030 00:00:00"));
  game.set("DailyQuestStartDate", std::string("01/01/2030 00:00:00"));
  launchAtLevel();
  // The saved day is the day of the launch, so today's tasks count as drawn already and the first
  // draw comes a day later.
  EXPECT_EQ(draws(), 0);
  comeBackAfter(kDay);
  EXPECT_EQ(draws(), 1);
  // 27 can only be a day, so this text has the day first. With it in place a further day passes
  // without a draw, and the 90 weekly stars are kept.
  Quests::WeeklyhQuestStartDate = "27/01/2030";
  comeBackAfter(kDay);
  EXPECT_TRUE(Quests::UsingStorageSystem);
  EXPECT_EQ(draws(), 1);
  EXPECT_EQ(Quests::WeeklyQuestStars.get(), 90);
}

TEST_F(QuestsTest, AFinishedTaskIsPaidOnceAndItsBannerOpensTheScreen) {
  enterRoom();
  onlyTask(FIND_WORDS, 30);
  // One more than the target, so passing 30 must count as finished just as reaching it does.
  Quests::AddProgressForTask(FIND_WORDS, 31);
  // While a word game is active the check pays nothing. The finished task keeps until the first
  // check afterwards, and the second check there must not pay it again.
  GameConstants::WordGameActive = true;
  check();
  EXPECT_EQ(Quests::DailyQuestStars.get(), 0);
  GameConstants::WordGameActive = false;
  check();
  check();
  EXPECT_EQ(Quests::DailyQuestStars.get(), 10);
  EXPECT_EQ(Quests::WeeklyQuestStars.get(), 10);
  game.wait(1);
  EXPECT_TRUE(game.hasText("Find 30 words"));
  game.press("Quest Banner");
  game.waitForButton("Daily Gift 1");
  EXPECT_FALSE(game.hasButton("Go 0"));
  EXPECT_THAT(screenProblems(), testing::IsEmpty());
  game.press("Close");
  game.waitForButton("Play");
}

TEST_F(QuestsTest, GoLeadsToWhereTheTaskIsDoneAndBackToTheRoom) {
  // Each route lists the buttons that lead back to the room after Go; an empty list means that Go
  // ends there by itself.
  const std::pair<Quests::AllQuests, std::vector<const char*>> routes[] = {
      {FIND_WORDS, {}},
      {UNLOCK_FURNITURE_RANGE, {}},
      {GET_FURNITURE_BONUS, {}},
      {PURCHASE_BOOSTER, {"Close", "Close"}},  // the shop hands on to the free gems
      {EARN_GEMS, {"Close"}},
      {SHARE_GAME, {"Close share", "OK", "Close"}},
      {FEEDBACK, {"Close link", "OK", "Close"}}};
  enterRoom();
  for (const bool fromBanner : {false, true})
    for (const auto& [quest, wayBack] : routes) {
      SCOPED_TRACE(fmt::format("{}, from the banner: {}", questInfoOf(quest).name, fromBanner));
      // A fresh draw starts each route so that stars do not add up: SHARE_GAME and FEEDBACK are
      // each expected to leave 10, not 20 after the second.
      Quests::instance->GenerateTodaysQuests();
      onlyTask(quest, 1);
      if (fromBanner) Quests::instance->ShowHideNotification(true, {&questInfoOf(quest)}, 1);
      game.press(fromBanner ? "Quest Banner" : "Quests");
      game.press("Go 0");
      for (const char* button : wayBack) game.press(button);
      game.wait(3);
      ASSERT_TRUE(game.hasButton("Play")) << game.describeScreen();
      EXPECT_EQ(Quests::DailyQuestStars.get(), quest == SHARE_GAME || quest == FEEDBACK ? 10 : 0);
    }
}

TEST_F(QuestsTest, TiersArePaidInTurnAndAVideoDoublesOnlyItsOwn) {
  enterRoom();
  Quests::DailyQuestStars = 70;
  Quests::WeeklyQuestStars = 350;
  EXPECT_EQ(Quests::CheckIfAnyGiftIsAvailable(), 60);
  const int gems = GameConstants::Gems, bulbs = GameConstants::bulb;
  game.press("Quests");
  game.press("Double");
  game.press("Close advert");
  game.wait(1);
  for (int gift = 0; gift < 3; ++gift) game.press("Claim");
  // The first daily tier enters the sum twice and the other two tiers once, so a doubling that
  // carried over to the next gift would show as too many gems.
  EXPECT_EQ(GameConstants::Gems - gems,
            2 * game.getInt("dailyQuestGems1") + game.getInt("dailyQuestGems2") + game.getInt("weeklyQuestGems1"));
  EXPECT_EQ(GameConstants::bulb - bulbs, 2);
  game.wait(3);
  EXPECT_FALSE(game.hasButton("Claim"));
  EXPECT_EQ(Quests::CheckIfAnyGiftIsAvailable(), 0);

  // Each box is reported as it is claimed, the weekly one by the last tier it gathered.
  std::vector<std::string> boxes;
  for (const Json& event : game.events()) {
    if (event["name"] != "quest_box_received") continue;
    const Json& box = event["parameters"];
    // Taking the difference cancels the moment of the claim, so seconds spent on taps do not
    // matter: 5 days of 86400 seconds are 432000.
    const auto weekLeft =
        std::stoll(textOf(box, "weekly_time_remaining")) - std::stoll(textOf(box, "daily_time_remaining"));
    boxes.push_back(fmt::format("{} {} {} {} {} {}", textOf(box, "box_type"), textOf(box, "box_name"),
                                textOf(box, "box_target"), textOf(box, "activity_points_daily"),
                                textOf(box, "activity_points_weekly"), weekLeft));
  }
  // From a Tuesday the week ends five days after the day does, at 23:59:59, and the report adds the last second.
  EXPECT_THAT(boxes, testing::ElementsAre("daily bronze 20 70 350 432000", "daily silver 60 70 350 432000",
                                          "weekly silver 350 70 350 432000"));
}

TEST_F(QuestsTest, NewWeeklyGiftsJoinThoseWaitingAndAllArePaid) {
  enterRoom();
  // Three waiting gifts of one shuffle each, so one press of Claim must add 3 shuffles besides the
  // gems of the tier that 200 stars reach.
  rewardsWeeklyQuests.waiting.set(std::vector<QuestGift>(3, {3, 1}));
  Quests::WeeklyQuestStars = 200;
  const int gems = GameConstants::Gems, shuffles = GameConstants::shuffle;
  game.press("Quests");
  game.press("Claim");
  EXPECT_EQ(GameConstants::shuffle - shuffles, 3);
  EXPECT_EQ(GameConstants::Gems - gems, game.getInt("weeklyQuestGems1"));
}

TEST_F(QuestsTest, GoMarksItsOwnSlotAndPointsAtPlay) {
  enterRoom();
  onlyTask(FIND_WORDS, 30);
  game.press("Quests");
  // The slots hold the same task, so the mark on number 2 can come only from the slot that was
  // pressed.
  game.press("Go 2");
  game.wait(0.2);
  EXPECT_FALSE(game.hasScene("Quests"));
  EXPECT_TRUE(UIManager::instance->questArrow->activeInHierarchy());
  EXPECT_EQ(game.getInt("SetClickedOnGoButton2"), 1);
}

TEST_F(QuestsTest, SharingIsPaidAfterTheThankYou) {
  enterRoom();
  onlyTask(SHARE_GAME, 1);
  game.press("Quests");
  game.press("Go 0");
  game.press("Close share");
  game.press("OK");
  game.waitForButton("Daily Gift 1");
  EXPECT_EQ(game.getInt("SHARE_GAME"), 1);
  EXPECT_TRUE(game.hasText("10/100"));
}

TEST_F(QuestsTest, TheUnlockIsAnnouncedOnce) {
  launchAtLevel(20);
  // The second round runs on the same save after a relaunch, where the notice must stay away.
  for (const bool first : {true, false}) {
    game.open("Story3");
    ReturnUsersGift::returningUsersGiftDone = true;
    game.wait(4);
    check();
    game.wait(1);
    ASSERT_EQ(game.hasScene("QuestUnlocked"), first);
    if (first) game.press("Continue");
    game.relaunch();
    game.wait(2);
  }
}

TEST_F(QuestsTest, TheUnlockWaitsForTheRoomsOtherPopups) {
  holdBackDeals(game);
  launchAtLevel(20);
  game.open("Story3");
  game.open("SpecialDeal", true);
  ReturnUsersGift::returningUsersGiftDone = true;
  check();
  game.wait(2);
  EXPECT_FALSE(game.hasScene("QuestUnlocked"));
  // Closing the deal is what lets the notice come up, and Continue belongs to that notice.
  game.press("Close");
  game.press("Continue");

  // Makes the notice due again on the same save, now in competition with the piggy bank.
  game.set("ShowedQuestUnlock", 0);
  game.set("NextPiggyBankStartLevel", 1);  // the piggy bank's lesson is due as well
  game.set("PiggyBankTutorialSeen", 0);
  game.wait(0.1);
  game.relaunch();
  game.wait(2);
  game.open("Story3");
  ReturnUsersGift::returningUsersGiftDone = true;
  game.wait(4);
  EXPECT_FALSE(UIStoryCanvasHandler::instance->storyHUDHandler->PiggyPanelActive());
  // The order of the presses is the order of the panels: the quests' notice first, then the
  // lesson.
  game.press("Continue");
  game.press("OK");
}

}  // namespace
}  // namespace tessara
