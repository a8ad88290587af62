/*
 * A fixed table describes the reminders, and the functions here turn one entry into a campaign id
 * or a finished notification. The entries are constant, but each refers to a stored counter that
 * chooses its text, so NextSubtitle and Rotate can move the text on through a const Reminder.
 * Compose and campaignId read that counter as it stands, so a rotation has to come before them to
 * count.
 */
#include "cloud/reminders/reminder.h"

#include "analytics/config/firebase_remote_config_handler.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "engine/io/clock.h"

namespace tessara {
namespace {

using G = GameConstants;
constexpr int kSubtitles = 5, kFirstId = 21, kDailyBonusId = 24;

const Reminder kReminders[] = {
    {21, "oneDay", G::OneDaysubtitleKeyNumber, [] { return 1; }, nullptr, "Finish your design now!"},
    {22, "twoDay", G::TwoDaysubtitleKeyNumber, [] { return 2; }, nullptr, "Your home misses you!"},
    {23, "threeDay", G::ThreeDaysubtitleKeyNumber, [] { return 3; }, nullptr, "Don't lose progress! Come back now!"},
    {24, "dailyBonus", G::DailyBonusSubtitleKeyNumber, nullptr, "dailyBonusNotification",
     "Claim your daily bonus now!"},
    {25, "sevenDay", G::SevenDaysubtitleKeyNumber, FirebaseRemoteConfigHandler::ABWelcomeBackDaySeven,
     "returnUserSeven", "Don't miss out on a BIG reward - log in now!"},
    {26, "fourteenDay", G::FourteenDaysubtitleKeyNumber, FirebaseRemoteConfigHandler::ABWelcomeBackDayFourteen,
     "returnUserFourteen", "Your dream home is waiting - come design with us again!"}};

}  // namespace

std::span<const Reminder> allReminders() { return kReminders; }
// Indexes by id, 24 - 21 = 3, so the table has to stay in id order with no gaps.
const Reminder& dailyBonusReminder() { return kReminders[kDailyBonusId - kFirstId]; }

std::string registerReminderChannel() {
  const NotificationChannel channel{"channel_id", "Default Channel", "Generic notifications", 4};
  notification_service::registerChannel(channel);
  return channel.id;
}

// The 1LL widens the sum, so a stored counter at the largest int does not overflow. Reminder 24 at
// counter 2 gives "11_24_3".
std::string Reminder::campaignId() const { return fmt::format("11_{}_{}", id, counter.get() + 1LL); }

void Reminder::NextSubtitle() const { counter = counter >= kSubtitles - 1 ? 0 : counter + 1; }

void Reminder::Rotate() const {
  if (days) {
    const std::string stamp = name + "NotificationSubtitle";
    const DateTime now = deviceClock().localNow();
    // A call before the stamp is due keeps the text, yet the stamp is still pushed on below. With
    // days() = 1, calls on Monday at 10:00 and 18:00 leave it at Tuesday 18:00.
    if (DateTimeHandler::GetDateTimeData(stamp) <= now) NextSubtitle();
    DateTimeHandler::SetDateTimeData(stamp, now.addDays(days()));
  }
  if (counter < 0 || counter >= kSubtitles) counter = 0;
}

LocalNotification Reminder::Compose(DateTime fireTime) const {
  LocalNotification notification{
      .title = "Tessara Grandeur",
      .text = defaultText,
      .fireTime = fireTime,
      .intentData = fmt::format(R"({{"title": "Notification {}", "data": "200"}})", id - kFirstId + 1),
      .smallIcon = "small_icon",
      .largeIcon = "large_icon",
      .accent = rgb(0xff0000),
      .bigTextStyle = true};
  // Until DontDestroy exists nothing can be translated, so the table's default text goes out.
  if (!DontDestroy::instance) return notification;
  const std::string term = "PushNotification/" + name + "Notification";
  const std::string title = DontDestroy::Translate(term + "Title");
  notification.title = title.empty() ? "Tessara" : title;
  notification.text = DontDestroy::Translate(fmt::format("{}Subtitle{}", term, counter + 1));
  return notification;
}

}  // namespace tessara
