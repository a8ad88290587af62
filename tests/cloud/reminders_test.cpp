/*
 * Checks the reminders that are scheduled as the game goes into the background and withdrawn when
 * it returns. Some come a fixed number of days after leaving, others at target times kept in the
 * store. The tests move the game's clock past some of them and then look at what is still
 * scheduled, what is reported as an event, and which of the stored text numbers have moved on.
 */
#include "core/time/date_time_handler.h"
#include "platform/notifications.h"
#include "support/game_test.h"

namespace tessara {
namespace {

using testing::ElementsAre;

class RemindersTest : public testing::Test {
 protected:
  void launch() {
    game.launch();
    game.wait(5);
  }
  void setTarget(const char* id, double hours) {
    DateTimeHandler::SetDateTimeData(id, game.app.clock.localNow().addHours(hours));
  }
  // What is scheduled while the game is in the background, as hours from now by id.
  std::map<int, long> leave() {
    // The reminders are read between suspend and resume, because resuming withdraws them.
    engine().suspend();
    game.frame();
    std::map<int, long> hours;
    // The list is also kept in the member, so that a test can still look at texts and data after
    // the resume. Rounding hides the fraction of an hour that the frame took.
    for (const auto& [id, each] : scheduled = notification_service::all())
      hours[id] = std::lround((each.fireTime - game.app.clock.localNow()).totalHours());
    engine().resume();
    game.wait(0.1);
    return hours;
  }

  Driver game{{}, *DateTime::of(2030, 1, 1, 10), TimeSpan::fromHours(2)};
  std::map<int, LocalNotification> scheduled;
};

TEST_F(RemindersTest, ExistOnlyWhileThePlayerIsAway) {
  launch();
  setTarget("dailyBonusNotification", 10);
  setTarget("returnUserSeven", 168);
  setTarget("returnUserFourteen", 336);
  EXPECT_EQ(leave(), (std::map<int, long>{{21, 24}, {22, 48}, {23, 72}, {24, 10}, {25, 168}, {26, 336}}));
  EXPECT_EQ(scheduled[24].intentData, R"({"title": "Notification 4", "data": "200"})");
  EXPECT_EQ(scheduled[24].text, "Claim your daily bonus now!");
  EXPECT_TRUE(notification_service::all().empty());

  // Eleven hours away pass the bonus at ten hours, so reminder 24 is gone, and 168 - 11 leaves 157
  // hours for number 25.
  game.background(11 * 3600);
  const auto later = leave();
  EXPECT_FALSE(later.contains(24));
  EXPECT_EQ(later.at(25), 157);

  game.set("notification", 0);
  EXPECT_TRUE(leave().empty());
}

TEST_F(RemindersTest, ThoseAtStoredTimesWaitForTheWebClock) {
  game.network(false);
  launch();
  setTarget("dailyBonusNotification", 10);
  // Without the network the three at fixed days, 21 to 23, are scheduled, but not the one at a
  // stored time.
  EXPECT_EQ(leave().size(), 3u);
  game.network(true);
  game.wait(6);
  EXPECT_TRUE(leave().contains(24));
}

TEST_F(RemindersTest, AreReportedOnceAndMoveOnOnlyAfterFiring) {
  game.set("TwoDaysubtitleKeyNumber", 3);
  game.set("DailyBonusSubtitleKeyNumber", -2);
  launch();
  game.quit();
  // Fifty hours pass the reminders at 24 and 48 hours but not the one at 72. So 21 and 22 are
  // reported as sent, and the third day's number stays at 1.
  game.background(50 * 3600);
  game.events();
  game.next("notification", "open");
  launch();
  game.background(60);
  std::vector<std::string> reported;
  for (const Json& event : game.events())
    if (textOf(event, "name").starts_with("notification"))
      reported.push_back(textOf(event, "name") + " " + textOf(event["parameters"], "campaign_id"));
  EXPECT_THAT(reported,
              ElementsAre("notificationSent 11_21_2", "notificationSent 11_22_5", "notificationOpened 11_22_5"));
  // The two-day number started at 3 and has wrapped round to 0. The bonus number, stored as -2,
  // ends up at 0 although that reminder did not fire.
  for (const auto& [key, value] : {std::pair{"OneDaysubtitleKeyNumber", 2},
                                   {"TwoDaysubtitleKeyNumber", 0},
                                   {"ThreeDaysubtitleKeyNumber", 1},
                                   {"DailyBonusSubtitleKeyNumber", 0}})
    EXPECT_EQ(game.getInt(key), value) << key;
}

}  // namespace
}  // namespace tessara
