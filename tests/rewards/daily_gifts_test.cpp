/*
 * Plays the daily login gifts, their milestones and the welcome-back gift through the real
 * screens, with a driver that controls the clock, the network and the save. The fixture's
 * constructor fills the save so that little else competes for the room; a test then launches,
 * enters the room and presses what it finds. Payment is checked by comparing the amounts on the
 * screen with the change in the static balances. Time passes either with the game alive, after
 * which the room must be visited again, or between a kill and a new launch.
 */
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "rewards/daily_login/daily_reward_handler.h"
#include "rewards/daily_login/reward_details.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"
#include "support/game_test.h"

namespace tessara {
namespace {

constexpr double kHour = 3600, kDay = 24 * kHour;

// The launch is at 23:00 local time, 10:00 UTC.
class GiftsTest : public testing::Test {
 protected:
  GiftsTest() {
    holdBackDeals(game);
    for (const char* key : {"Level", "OriginalLevel"}) game.set(key, 14);
    for (const char* done : {"TutorialComplete", "TutorialPlayMatch3Complete", "TutorialBluePrintComplete",
                             "AskedPermission", "NoAdsPurchased"})
      game.set(done, 1);
    // Far above the player's level of 14, so that the piggy bank does not start and get in the way
    // of the gifts.
    game.set("NextPiggyBankStartLevel", 1000);
    game.set("currentStoryRoom", std::string("Story3"));
  }
  void launchIntoRoom() {
    game.launch();
    game.wait(2);
    visitRoom();
  }
  // Opening the room again is enough to repeat the gift checks, so tests call this after the day
  // or the network has changed without a relaunch.
  void visitRoom() {
    game.open("Story3");
    game.wait(1);
  }
  // The kill comes before the time passes, so the player returns through a fresh launch and not
  // through a resume.
  void comeBackAfter(double seconds) {
    game.kill();
    game.background(seconds);
    launchIntoRoom();
  }
  // The button must be gone afterwards, as one gift can be doubled only once.
  void watchVideo() {
    game.press("Double");
    game.press("Close advert");
    game.wait(1);
    EXPECT_FALSE(game.hasButton("Double"));
  }
  void claim() {
    game.press("Claim");
    game.wait(1.2);
  }
  // Gems and boosters together.
  static int wealth() {
    return GameConstants::Gems + GameConstants::shuffle + GameConstants::bulb + GameConstants::glass;
  }
  // The sum of the "x2" texts on the screen.
  static int amountsShown() {
    int sum = 0;
    // Amounts that are faded out are skipped, so that only the gift on display counts towards the
    // sum.
    for (const Text* text : scenes().findAll<Text>())
      if (text->node().name == "Amount" && text->text().starts_with('x') && text->node().alphaInHierarchy() > 0)
        sum += std::stoi(text->text().substr(1));
    return sum;
  }
  void claimWhatIsShown() {
    game.waitForButton("Claim");
    // Both values are read before the claim, because the claim closes the gift and changes the
    // balances.
    const int shown = amountsShown(), before = wealth();
    expectCleanScreen();
    claim();
    EXPECT_GT(shown, 0);
    EXPECT_EQ(wealth() - before, shown);
  }
  static void expectCleanScreen() { EXPECT_THAT(screenProblems(), testing::IsEmpty()); }

  // As a member it is built before the constructor's body runs, which already writes to its save.
  Driver game{{}, *DateTime::of(2030, 1, 1, 10), TimeSpan::fromHours(13)};
};

using DailyLoginTest = GiftsTest;

TEST_F(DailyLoginTest, AMonthRunsThroughBothCycles) {
  launchIntoRoom();
  int lastPick = 0;
  for (int collected = 0; collected < 31; ++collected) {
    SCOPED_TRACE(collected);
    // A milestone falls due after 7, 14, 21 and 29 gifts and opens by itself on entering the room,
    // so it has to be claimed before the day's own gift can be pressed.
    if (collected == 7 || collected == 14 || collected == 21 || collected == 29) claimWhatIsShown();
    game.press(fmt::format("Day {}", collected % 7 + 1));
    claimWhatIsShown();
    // Two gifts in a row must not have the same pick, except that the seventh of each week is not
    // compared. As lastPick starts at 0, the first pick must not be 0 either.
    if (collected % 7 < 6) EXPECT_NE(GameConstants::DailyBonusRandom1.get(), lastPick);
    lastPick = GameConstants::DailyBonusRandom1;
    game.background(collected == 3 ? 10 * kDay : kDay);  // missed days reset nothing
    visitRoom();
  }
  // The streak counts all 31 gifts, while the collected count starts over at the milestone of 29:
  // 31 - 29 = 2.
  EXPECT_EQ(game.getInt("dailyLoginStreak"), 31);
  EXPECT_EQ(game.getInt("dailyLoginCollectedCount"), 2);
  EXPECT_EQ(game.getInt("dailyloginbonus_day30"), 1);
}

// The large rays behind an opened gift turn at their speed, to a new angle every other frame, so that the screen left
// alone is drawn 30 times a second.
TEST_F(DailyLoginTest, TheOpenedGiftsRaysTurnThirtyTimesASecond) {
  launchIntoRoom();
  game.press("Day 1");
  game.waitForButton("Claim");
  Node* rays = nullptr;
  for (Image* image : scenes().findAll<Image>())
    if (image->node().name == "Rays" && image->node().alphaInHierarchy() > 0) rays = &image->node();
  ASSERT_NE(rays, nullptr);
  int turns = 0;
  float turned = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const float before = rays->rotation;
    game.frame();
    if (rays->rotation == before) continue;
    ++turns;
    // The remainder brings a step across the full circle back to its short way round: from 0.2 to
    // 359.8 the difference is 359.6, which becomes -0.4.
    turned += std::remainder(rays->rotation - before, 360.f);
  }
  EXPECT_EQ(turns, 30);
  EXPECT_NEAR(turned, -14, 0.1);
}

TEST_F(DailyLoginTest, TheNextGiftIsDueAtLocalMidnightAndNeedsTheWebTime) {
  launchIntoRoom();
  game.press("Day 1");
  claim();
  // Half an hour after 23:00 it is still the same local day, so nothing is due. The second half
  // hour, with the seconds the test itself takes, passes midnight.
  comeBackAfter(kHour / 2);
  EXPECT_TRUE(UIManager::instance->dailyLoginDone);
  EXPECT_FALSE(game.hasButton("Day 2"));

  game.network(false);
  comeBackAfter(kHour / 2);
  // Offline, both checks count as done without offering a gift, so that the room is not held up.
  // The gift is not lost: it appears on the first visit with a network.
  EXPECT_TRUE(UIManager::instance->dailyLoginDone);
  EXPECT_TRUE(ReturnUsersGift::returningUsersGiftDone);
  game.network(true);
  visitRoom();
  game.waitForButton("Day 2");
}

TEST_F(DailyLoginTest, AKillNeitherRerollsAGiftNorRepeatsAMilestone) {
  game.set("dailyLoginCollectedCount", 7);  // as after a cloud restore on a new device
  launchIntoRoom();
  claimWhatIsShown();
  game.press("Day 1");
  game.waitForButton("Claim");
  // The gift is open but unclaimed here. An equal balance after the kill shows that neither the
  // opening nor the milestone claimed before has paid again.
  const int pick = game.getInt("DailyBonusRandom1"), before = wealth();
  comeBackAfter(60);
  game.press("Day 1", 1);
  game.waitForButton("Claim");
  EXPECT_EQ(game.getInt("DailyBonusRandom1"), pick);
  EXPECT_EQ(wealth(), before);
}

// A damaged save can hold any count; the days to each milestone must still be a count that makes sense.
TEST_F(DailyLoginTest, ACountBelowZeroShowsTheDaysToEachMilestoneAsForNone) {
  // Zero comes first as the reference for the two negative counts.
  for (const int count : {0, std::numeric_limits<int>::min(), -1}) {
    game.set("dailyLoginCollectedCount", count);
    launchIntoRoom();
    for (const char* milestone : {"Milestone 1", "Milestone 4"}) {
      game.press(milestone);
      game.wait(1);
    }
    std::vector<std::string> days;
    // Two milestones were pressed but one text is expected, as opening the fourth closes the
    // first.
    for (const std::string& text : visibleTexts())
      if (text.starts_with("Claim in")) days.push_back(text);
    EXPECT_THAT(days, testing::ElementsAre("Claim in 29 Day(s)!")) << count;
    game.kill();
  }
}

TEST_F(DailyLoginTest, EachVideoDoublesOnlyItsOwnGift) {
  // Seven collected gifts make a milestone due on entry, and a bonus count of 6 makes Day 7 the
  // next gift, so that two gifts follow each other in one visit.
  game.set("dailyLoginCollectedCount", 7);
  game.set("DailyBonusCount", 6);
  launchIntoRoom();
  for (const bool milestone : {true, false}) {
    if (!milestone) game.press("Day 7");
    game.waitForButton("Double");
    const int single = amountsShown();
    watchVideo();
    EXPECT_EQ(amountsShown(), 2 * single);
    claimWhatIsShown();
  }
  // The gem label is compared only after the claimed gems have had time to reach it.
  game.wait(8);
  EXPECT_EQ(UIManager::instance->gemsValueText->text(), std::to_string(GameConstants::Gems));
}

TEST_F(DailyLoginTest, AMilestonesDetailsToggle) {
  launchIntoRoom();
  // The third press leaves the details open, so that the tap in the corner has something to close.
  for (const bool open : {true, false, true}) {
    game.press("Milestone 3");
    game.wait(0.5);
    EXPECT_EQ(game.hasText("Claim in 21 Day(s)!"), open);
  }
  game.tapAt({5, 5});
  game.wait(0.5);
  EXPECT_FALSE(game.hasText("Claim in"));
}

// Each milestone's details open under its day's number, and their tail, which points up at it, is drawn that way.
TEST_F(DailyLoginTest, AMilestonesDetailsPointUpAtItsNumberWithoutCoveringIt) {
  launchIntoRoom();
  game.press("Milestone 1");
  game.wait(0.5);
  const Node& strip = scenes().find<DailyRewardHandler>()->node().named("Milestones");
  for (const DailyRewardHandler::Milestone& milestone : scenes().find<DailyRewardHandler>()->milestones) {
    const Node& details = milestone.rewardDetails->node();
    const Node& tail = details.named("Tail");
    EXPECT_EQ(tail.require<Image>().picture, "ui/bubble_tail_up");
    EXPECT_EQ(tail.rotation, 0);
    const Node* number = nullptr;  // the badge beside the milestone's button
    for (const auto& each : strip.children())
      if (each->name == "Badge" && std::abs(each->position.x - details.parent()->position.x) < 1) number = each.get();
    ASSERT_NE(number, nullptr);
    // Positions are centres and y grows upwards, so the upper edge of the details must not lie
    // above the lower edge of the badge. The parent's offset brings both into the strip's
    // coordinates.
    EXPECT_LE(details.position.y + details.parent()->position.y + details.size.y / 2,
              number->position.y - number->size.y / 2);
  }
}

TEST_F(DailyLoginTest, TheNotificationQuestionHoldsTheRoomUntilItIsSettled) {
  // Overrides the 1 set by the fixture, so that the question is asked after the first gift.
  game.set("AskedPermission", 0);
  launchIntoRoom();
  game.press("Day 1");
  claim();
  game.press("Yes");
  game.press("Deny");
  game.wait(1);
  // Yes followed by a denial does not settle the question; it stays open until the player answers
  // No.
  EXPECT_FALSE(UIManager::instance->dailyLoginDone);
  game.press("No");
  game.waitForButton("Play");
  EXPECT_TRUE(UIManager::instance->dailyLoginDone);
  EXPECT_EQ(game.getInt("AskedPermission"), 1);
}

// The stored year lies beyond the test's 2030, which keeps the daily gift from falling due and
// leaves the welcome-back gift alone. The launch in the constructor is the visit from which the
// absence is measured.
class WelcomeBackTest : public GiftsTest {
 protected:
  WelcomeBackTest() {
    game.set("dailyBonusdateTime.Year", 2040);
    launchIntoRoom();
  }
};

TEST_F(WelcomeBackTest, TheGiftGrowsWithTheAbsence) {
  // One hour short of seven days earns nothing.
  comeBackAfter(7 * kDay - kHour);
  EXPECT_TRUE(ReturnUsersGift::returningUsersGiftDone);
  EXPECT_FALSE(game.hasButton("Claim"));

  for (const auto& [days, gems] : {std::pair{7, 30}, {14, 60}}) {
    comeBackAfter(days * kDay);
    comeBackAfter(60);  // unclaimed, it is offered again
    game.wait(3);
    EXPECT_FALSE(ReturnUsersGift::returningUsersGiftDone);
    const int before = GameConstants::Gems;
    claimWhatIsShown();
    EXPECT_EQ(GameConstants::Gems - before, gems);
    EXPECT_TRUE(ReturnUsersGift::returningUsersGiftDone);
  }
  EXPECT_EQ(DateTimeHandler::GetDateTimeData("returnUserFourteen"),
            DateTimeHandler::GetDateTimeData("returnUser").addDays(14));
}

TEST_F(WelcomeBackTest, AVideoDoublesTilesThatAreStillToCome) {
  comeBackAfter(8 * kDay);
  // The video is watched before the tiles have appeared, so the doubling must reach them later:
  // the 30 gems for a week away show as x60.
  watchVideo();
  game.wait(3);
  EXPECT_TRUE(game.hasText("x60"));
  claimWhatIsShown();
}

TEST_F(WelcomeBackTest, AClaimDuringTheBuildUpBringsTheHudBack) {
  comeBackAfter(14 * kDay);
  game.tap("Claim");
  game.wait(4);
  EXPECT_TRUE(game.hasButton("Play"));
}

TEST_F(WelcomeBackTest, APendingRoomRewardPutsItOffToTheNextVisit) {
  game.kill();
  game.background(8 * kDay);
  game.launch();
  game.wait(2);
  game.open("Story3");
  // The room is opened step by step, because the pending reward has to be set after the login
  // check has begun and before the gift shows. Clearing it again in the same visit must not bring
  // the gift back.
  game.waitUntil([] { return UIManager::instance && scenes().find<DailyRewardHandler>(); }, "the login check");
  GameManager::instance->RewardAvailable = 1;
  game.wait(1);
  GameManager::instance->RewardAvailable = 0;
  game.wait(1);
  EXPECT_FALSE(game.hasText("Welcome Back!"));
  visitRoom();
  EXPECT_TRUE(game.hasText("Welcome Back!"));
}

}  // namespace
}  // namespace tessara
