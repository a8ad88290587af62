/*
 * Keeps the quest day and week in step with a fetched time. Each start or return to the app runs
 * RunClock, which fetches the time, retries after five seconds if it gets none, renews the week
 * and the day if they have passed, and then counts down to midnight. PassMidnight draws the next
 * day's tasks and starts the cycle again. Dates are stored either as texts or under
 * DateTimeHandler ids, and UsingStorageSystem tells which of the two decides.
 */
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "core/time/web_clock.h"
#include "engine/io/clock.h"
#include "platform/settings.h"
#include "rewards/quests/star_tiers.h"

namespace tessara {
namespace {

constexpr const char *kDayId = "DailyQuestStartDate", *kWeekEndId = "weeklyQuestDate";
constexpr const char *kDayFirst = "dd/MM/yyyy", *kShortDate = "MM/dd/yyyy";
constexpr int kSunday = 0;

}  // namespace

void QuestManager::onFocus(bool focused) {
  if (!focused) return;
  // Until a new fetch succeeds, CanPayTasks refuses to pay, so time spent in the background cannot
  // be credited to the wrong day.
  receivedTimeFromInternet = false;
  StartClock();
}

void QuestManager::StartClock() {
  if (disableQuests) return;
  // If quests started at level 10, levels up to 8 would only set the flag, and level 9 would
  // already start the clock.
  if (GameConstants::NormalLevel < GameConstants::levelToStartQuests - 1)
    UsingStorageSystem = true;
  else
    EnableInternetTime();
}

void QuestManager::EnableInternetTime() {
  // A waiting retry would otherwise fetch again and restart the countdown that begins here.
  cancelInvoke("EnableInternetTime");
  restart(clock, RunClock());
}

Routine QuestManager::RunClock() {
  const WebClockFetch fetch;
  co_await fetch.finished();
  const std::optional<DateTime> now = TimeFrom(fetch.header());
  receivedTimeFromInternet = now.has_value();
  if (!now) {
    invoke("EnableInternetTime", 5, [this] { EnableInternetTime(); });
    co_return;
  }
  // The countdown can reach midnight just before the server does, which must not bring yesterday back.
  const bool justBehind = *now < lastMidnight && now->addMinutes(1) > lastMidnight;
  // With lastMidnight at 00:00:00, a fetched 23:59:30 becomes 00:00:00, while 23:58:00 stays, as
  // one more minute does not pass midnight.
  currentDateTime = justBehind ? lastMidnight : *now;
  secondsRemainingDaily = (currentDateTime.date().addDays(1) - currentDateTime).totalSeconds();

  CountDeferredProgress();
  // CheckWeek must run before StoreWeekEnd overwrites the date it compares. It can also set
  // UsingStorageSystem, so the flag is read only afterwards.
  const bool migrated = CheckWeek();
  StoreWeekEnd();
  if (UsingStorageSystem ? BeginsNewDay(migrated) : BeginsNewDayByText()) {
    DateTimeHandler::SetDateTimeData(kDayId, currentDateTime);
    GenerateTodaysQuests();
  }

  RefreshCountdown();
  while (secondsRemainingDaily > 0) {
    co_await seconds(1);
    --secondsRemainingDaily;
    --secondsRemainingWeekly;
    RefreshCountdown();
  }
  PassMidnight();
}

// The device clock wins if useLocalTime is set, then a test build's fake date, then the fetched
// header. An empty result makes RunClock try again.
std::optional<DateTime> QuestManager::TimeFrom(const std::string& header) const {
  if (useLocalTime) return deviceClock().utcNow();
  const bool testing = settings().testBuild() && DontDestroy::instance && DontDestroy::instance->TestMode;
  const std::string fake = testing ? DontDestroy::questDateTimeFake.get() : "";
  return deviceClock().parseToUtc(fake.empty() ? header : fake);
}

// True when an older install's dates had to be moved from texts to ids.
bool QuestManager::CheckWeek() {
  if (UsingStorageSystem) {
    // The stored end is a Sunday at 23:59:59, so Sunday still belongs to the week and Monday is
    // the first day to reset it.
    if (DateTimeHandler::GetDateTimeData(kWeekEndId).date() < currentDateTime.date()) ResetWeeklyQuests();
    return false;
  }
  const std::string text = WeeklyhQuestStartDate;
  const std::optional<ParsedDate> weekEnd = parseDate(text);
  if (text.empty() || weekEnd) {
    if (!weekEnd || (weekEnd->time - currentDateTime).days() < 0) ResetWeeklyQuests();
    return false;
  }
  UsingStorageSystem = true;
  WeeklyhQuestStartDate = currentDateTime.format(kDayFirst);
  return true;
}

void QuestManager::StoreWeekEnd() {
  const DateTime sunday = GetNextWeekday(currentDateTime, kSunday).date();
  const DateTime weekEnd = sunday.addDays(1).addSeconds(-1);
  secondsRemainingWeekly = (weekEnd - currentDateTime).totalSeconds();
  if (UsingStorageSystem)
    DateTimeHandler::SetDateTimeData(kWeekEndId, weekEnd);
  else
    WeeklyhQuestStartDate = sunday.format();
}

bool QuestManager::BeginsNewDay(bool migrated) {
  // Today becomes the stored day, so the comparison below finds no new day and the player keeps
  // the current tasks.
  if (migrated) {
    DateTimeHandler::SetDateTimeData(kDayId, currentDateTime);
    DailyQuestStartDate = currentDateTime.format(kDayFirst);
  }
  return DateTimeHandler::GetDateTimeData(kDayId).date() != currentDateTime.date();
}

// An unreadable text counts as today.
bool QuestManager::BeginsNewDayByText() {
  const std::optional<ParsedDate> stored = parseDate(DailyQuestStartDate.get());
  const DateTime day = stored ? stored->time : currentDateTime;
  // The id is filled even while the text decides, so it is ready once UsingStorageSystem is set.
  DateTimeHandler::SetDateTimeData(kDayId, day);
  const bool isNew = day.date() != currentDateTime.date();
  DailyQuestStartDate = isNew ? currentDateTime.date().format() : day.format(kShortDate);
  return isNew;
}

void QuestManager::RefreshCountdown() {
  const TimeSpan left = TimeSpan::fromSeconds(std::trunc(secondsRemainingDaily));
  remainingTimeForDailyQuest = fmt::format("{:02}h:{:02}m:{:02}s", left.hours(), left.minutes(), left.seconds());
}

// The new day is stored before the fresh fetch, which would otherwise draw again.
void QuestManager::PassMidnight() {
  lastMidnight = currentDateTime.date().addDays(1);
  DailyQuestStartDate = lastMidnight.format();
  DateTimeHandler::SetDateTimeData(kDayId, lastMidnight);
  GenerateTodaysQuests();
  // currentDateTime still holds the moment the countdown began, so this asks whether the day that
  // just ended was a Sunday.
  if (currentDateTime.dayOfWeek() == kSunday) ResetWeeklyQuests();
  EnableInternetTime();
}

void QuestManager::ResetWeeklyQuests() {
  // From here on the ids decide; RunClock's later steps already follow the new value.
  UsingStorageSystem = true;
  rewardsWeeklyQuests.waiting.set({});
  rewardsWeeklyQuests.Restart();
  feedbackQuestAvailable = 1;
  InAppQuestAvailable = 1;
  GameConstants::WordsWithLetterECount = 0;
  GameConstants::UniqueWordsFoundCount = 0;
}

DateTime QuestManager::GetNextWeekday(DateTime start, int dayOfWeek) {
  // From a Wednesday (3) to Sunday (0) this adds (0 - 3 + 7) % 7 = 4 days. A start on the wanted
  // day adds 0, not 7.
  return start.addDays((dayOfWeek - start.dayOfWeek() + 7) % 7);
}

}  // namespace tessara
