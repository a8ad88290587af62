/*
 * Converts waiting rewards to and from JSON and reads the table of timed rewards. One pair of
 * functions serves both the local file and the cloud record, with the key set passed in. Reading
 * is lenient: a bad entry is skipped or gets a fallback, and only a missing list fails the whole
 * read.
 */
#include "rewards/timed/timer_base_reward_data.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/io/clock.h"
#include "rooms/reward_tables/room_rewards_manager.h"

namespace tessara {
namespace {

// A zero in day, month or year turns the date into 1 January of year 1, and an impossible one such
// as 31 February becomes the default DateTime. Such a reward counts as finished instead of being
// lost.
DateTime readEndTime(const Json& entry, const PendingRewardKeys& keys) {
  int day = intOf(entry, keys.day), month = intOf(entry, keys.month), year = intOf(entry, keys.year);
  if (day == 0 || month == 0 || year == 0) day = month = year = 1;
  return DateTime::of(year, month, day, intOf(entry, keys.hour), intOf(entry, keys.minute), intOf(entry, keys.second))
      .value_or(DateTime{});
}

// Minutes east of UTC, within the zones that exist.
std::optional<TimeSpan> readZone(const Json& entry, const PendingRewardKeys& keys) {
  // An offset of 120 is two hours east. A missing or fractional value, or one beyond 840 minutes
  // either way, leaves the zone unknown.
  const Json& minutes = member(entry, keys.zone);
  if (!minutes.is_number_integer() || std::abs(asInt(minutes)) > 14 * 60) return std::nullopt;
  return TimeSpan::fromMinutes(asInt(minutes));
}

std::vector<std::string> textsOf(const Json& object, std::string_view key) {
  std::vector<std::string> texts;
  for (const Json& each : arrayOf(object, key)) texts.push_back(asText(each));
  return texts;
}

TimerBaseRewardSubData readTableEntry(const Json& entry) {
  TimerBaseRewardSubData data{textOf(entry, "rewardId"), textsOf(entry, "header"), textsOf(entry, "description"),
                              intOf(entry, "timeInSecond")};
  for (const Json& reward : arrayOf(entry, "rewards"))
    data.rewards.push_back(
        {RoomRewardsManager::GetRewardType(textOf(reward, "rewardType")), intOf(reward, "rewardValue")});
  return data;
}

}  // namespace

// The end is stored as local time with its zone, so comparisons with the clock go through UTC.
DateTime TimerBaseRewardSaveData::EndUtc() const { return deviceClock().toUtc(endDateTime, zone); }

float TimerBaseRewardSaveData::RemainingDateTime() const {
  return static_cast<float>(timeLeft(EndUtc(), deviceClock().utcNow(), fullLength).totalSeconds());
}

Json writePendingRewards(const PendingRewards& rewards, const PendingRewardKeys& keys) {
  Json list = Json::array();
  // The names bind by position, so this list must follow the field order of
  // TimerBaseRewardSaveData. The full length is not written, because HoldWaits looks it up again
  // from the table.
  for (const auto& [kind, id, end, zone, full] : rewards) {
    list.push_back({{keys.kind, static_cast<int>(kind)},
                    {keys.id, id},
                    {keys.day, end.day()},
                    {keys.month, end.month()},
                    {keys.year, end.year()},
                    {keys.hour, end.hour()},
                    {keys.minute, end.minute()},
                    {keys.second, end.second()}});
    // Stored in whole minutes: a zone of five and a half hours is written as 330.
    if (zone) list.back()[keys.zone] = zone->ticks / TimeSpan::kMinute;
  }
  return {{keys.list, list}};
}

std::optional<PendingRewards> readPendingRewards(const Json& root, const PendingRewardKeys& keys) {
  const Json& list = member(root, keys.list);
  // An absent list gives nullopt, while an empty array gives an empty list. Callers rely on the
  // difference to tell damage from having no rewards.
  if (!list.is_array()) return {};
  PendingRewards rewards;
  for (const Json& entry : list) {
    // An entry without an id could not be matched to the table, so it is skipped without a log
    // line.
    if (member(entry, keys.id).is_null()) continue;
    const int kind = intOf(entry, keys.kind);
    // No screen could pay it, and its badge would call the player for good.
    if (kind <= static_cast<int>(ETimerRewardType::None) || kind >= static_cast<int>(ETimerRewardType::Length)) {
      logWarning("A timed reward \"{}\" of the unknown type {} is dropped, with nothing in its place",
                 textOf(entry, keys.id), kind);
      continue;
    }
    // fullLength keeps its default of kNoLimit here, so HoldWaits has to run before the remaining
    // time is limited by the reward's own wait.
    rewards.push_back(
        {static_cast<ETimerRewardType>(kind), textOf(entry, keys.id), readEndTime(entry, keys), readZone(entry, keys)});
  }
  return rewards;
}

std::vector<TimerBaseRewardData> readTimedRewardTable(const Json& root) {
  std::vector<TimerBaseRewardData> table;
  for (const Json& kind : arrayOf(root, "rewardData")) {
    // The group is pushed before its entries are read, so that they can be appended to
    // table.back().
    table.push_back({static_cast<ETimerRewardType>(intOf(kind, "timerRewardType"))});
    for (const Json& entry : arrayOf(kind, "rewardSubData"))
      table.back().rewardSubData.push_back(readTableEntry(entry));
  }
  return table;
}

}  // namespace tessara
