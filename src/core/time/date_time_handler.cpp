/*
 * Splits a DateTime into integers stored under the id plus a suffix, and puts it together again
 * through DateTime::of, which refuses impossible parts. The local pair reuses this for the
 * device's wall time and adds the zone, so the moment survives a later change of the device's
 * zone.
 */
#include "core/time/date_time_handler.h"

#include <cstdlib>

#include "engine/io/clock.h"
#include "engine/io/store.h"

namespace tessara {

void DateTimeHandler::SetDateTimeData(const std::string& id, DateTime time) {
  store().setInt(id + "dateTime.Day", time.day());
  store().setInt(id + "dateTime.Month", time.month());
  store().setInt(id + "dateTime.Year", time.year());
  store().setInt(id + "dateTime.Hour", time.hour());
  store().setInt(id + "dateTime.Minute", time.minute());
  store().setInt(id + "dateTime.Second", time.second());
}

DateTime DateTimeHandler::GetDateTimeData(const std::string& id) {
  // The fallbacks spell midnight on 1 January of year 1, so a date that was never written still
  // passes DateTime::of.
  const auto part = [&](const char* suffix, int fallback) { return store().getInt(id + suffix, fallback); };
  return DateTime::of(part("dateTime.Year", 1), part("dateTime.Month", 1), part("dateTime.Day", 1),
                      part("dateTime.Hour", 0), part("dateTime.Minute", 0), part("dateTime.Second", 0))
      .value_or(DateTime{});
}

namespace {
std::string zoneKey(const std::string& id) { return id + "dateTime.Zone"; }
}  // namespace

void DateTimeHandler::SetLocalTime(const std::string& id, DateTime utc) {
  SetDateTimeData(id, deviceClock().toLocal(utc));
  // Minutes hold zones that aren't whole hours: 5:30 ahead is kept as 330.
  store().setInt(zoneKey(id), static_cast<int>(deviceClock().zone().ticks / TimeSpan::kMinute));
}

DateTime DateTimeHandler::GetLocalTime(const std::string& id) {
  const Store::Value* kept = store().find(zoneKey(id));
  const int* minutes = kept ? std::get_if<int>(kept) : nullptr;
  const auto zone =
      minutes && std::abs(*minutes) <= 14 * 60 ? std::optional(TimeSpan::fromMinutes(*minutes)) : std::nullopt;
  return deviceClock().toUtc(GetDateTimeData(id), zone);
}

}  // namespace tessara
