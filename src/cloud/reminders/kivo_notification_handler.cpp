#include "cloud/reminders/kivo_notification_handler.h"

#include "analytics/analytics_handler.h"
#include "cloud/reminders/reminder.h"
#include "core/framework/persistent.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "core/time/web_clock.h"
#include "engine/io/clock.h"
#include "engine/scene/game_time.h"
#include "word/lives/energy_manager.h"

namespace tessara {
namespace {
constexpr int notificationBufferTime = 30;  // seconds between reminders in the event-test mode
}

void KivoNotificationHandler::onCreate() { becomePersistentInstance(Instance, *this); }

void KivoNotificationHandler::onFirstFrame() {
  const auto& hub = DontDestroy::instance;
  useLocalTime = hub && hub->TestMode;
  eventTestMode = useLocalTime && hub->EventTestMode;
  const std::optional<int> notificationIntentId = openingNotificationId();
  for (const Reminder& each : allReminders())
    unreported.push_back({each.campaignId(), each.name,
                          notification_service::status(each.id) == notification_service::Status::Delivered,
                          notificationIntentId == each.id});
  DisableNotification();
  EnableInternetTime();
  GetLocalizedText();
}

void KivoNotificationHandler::onPause(bool paused) {
  if (paused) {
    EnableNotification();
    if (HasTimeFromInternet) awayRealtimeSinceStartup = deviceClock().realTime();
    return;
  }
  DisableNotification();
  if (const auto since = std::exchange(awayRealtimeSinceStartup, {})) awaySecond += deviceClock().realTime() - *since;
}

void KivoNotificationHandler::SendNotificationEvents() {
  if (!analytics().IsInitialised()) return;
  const std::vector<Campaign> campaigns = std::exchange(unreported, {});
  for (const Campaign& each : campaigns)
    if (each.delivered) analytics().LogFirebaseEvent_NotificationSent(each.id, each.name);
  for (const Campaign& each : campaigns)
    if (each.opened) analytics().LogFirebaseEvent_NotificationOpened(each.id, each.name);
}

void KivoNotificationHandler::UpdateDailyBonusKeyValue() { dailyBonusReminder().NextSubtitle(); }

void KivoNotificationHandler::GetLocalizedText() {
  SendNotificationEvents();
  for (const Reminder& each : allReminders()) each.Rotate();
}

void KivoNotificationHandler::DisableNotification() {
  notification_service::cancelDelivered();
  notification_service::cancelScheduled();
  notification_service::cancelAll();
}

void KivoNotificationHandler::EnableNotification() {
  DisableNotification();
  if (!GameConstants::Notification || !EnergyManager::Instance) return;
  GetLocalizedText();
  for (const Reminder& each : allReminders())
    if (const auto delay = TimeUntil(each)) Schedule(each, *delay);
}

std::optional<TimeSpan> KivoNotificationHandler::TimeUntil(const Reminder& reminder) const {
  if (!reminder.target) return TimeSpan::fromDays(reminder.days());
  if (!HasTimeFromInternet) return std::nullopt;
  const TimeSpan span = DateTimeHandler::GetDateTimeData(reminder.target) - InternetDateTime.addSeconds(awaySecond);
  return span > TimeSpan{} ? std::optional(span) : std::nullopt;
}

void KivoNotificationHandler::Schedule(const Reminder& reminder, TimeSpan delay) {
  notificationTestTime += notificationBufferTime;
  if (eventTestMode) delay = TimeSpan::fromSeconds(notificationTestTime);
  notification_service::schedule(reminder.id, registerReminderChannel(),
                                 reminder.Compose(deviceClock().localNow() + delay));
}

void KivoNotificationHandler::EnableInternetTime() { restart(webClock, FetchInternetTime()); }

Routine KivoNotificationHandler::FetchInternetTime() {
  while (true) {
    const WebClockFetch fetch;
    co_await fetch.finished();
    const std::optional<DateTime> time = useLocalTime ? deviceClock().localNow() : fetch.local();
    HasTimeFromInternet = time.has_value();
    if (time) {
      InternetDateTime = *time;
      co_return;
    }
    co_await seconds(5);
  }
}

void KivoNotificationHandler::onFrame() {
  if (!HasTimeFromInternet) return;
  elapsed += gameTime().delta;
  if (elapsed < 1) return;
  InternetDateTime = InternetDateTime.addSeconds(1 + std::exchange(awaySecond, 0));
  elapsed = 0;
}

}  // namespace tessara
