/*
 * Keeps stopwatches whose counts lie in storage: an object holds the key names and one rule, so
 * two made alike work the same timer. Seconds adds the stretch since the stamp to the stored
 * total, and Fold writes that sum back. Fold leaves the stamp alone, so a timer that goes on
 * counting needs a Stamp with the same moment next, or the stretch counts twice.
 */
#include "analytics/play_timer.h"

#include "core/time/date_time_handler.h"
#include "engine/base/strings.h"
#include "engine/io/store.h"

namespace tessara {

PlayTimer PlayTimer::SinceLastLevel() {
  return {"clientsFirebaseAllOverLevelTimeActive", "clientsFirebaseAllOverLevelTimeInSeconds", "fb_all_level_dt", true};
}

PlayTimer PlayTimer::PerLevel(const std::string& kind) {
  return {kind + "FirebasePerLevelTimeActive", kind + "FirebasePerLevelTimeInSeconds", "fb_per_level_dt", true};
}

// The room totals are seconds too; their keys date from saves that held minutes.
PlayTimer PlayTimer::Room(const std::string& kind) {
  return {kind + "FirebaseRoomsPlayTimeActive", kind + "FirebaseRoomsPlayTimeInMinutes", kind + "fb_room_start_dt",
          false};
}

// The flag key comes from Room, so resetting either timer sets the flag of both.
PlayTimer PlayTimer::RoomOnly(const std::string& kind) {
  return {Room(kind).flagKey, kind + "FirebaseRoomsOnlyPlayTimeInMinutes", kind + "fb_room_only_dt", false};
}

bool PlayTimer::Running() const { return store().getInt(flagKey) == 1; }

void PlayTimer::SetRunning(bool running) const { store().setInt(flagKey, running); }

void PlayTimer::Reset(bool running) const {
  SetRunning(running);
  SetTotal(0);
}

std::optional<std::int64_t> PlayTimer::Total() const {
  // Far beyond any play time, and small enough that no sum or change of unit overflows.
  constexpr std::int64_t kLimit = 100'000'000'000'000'000;
  const auto total = parseLong(store().getText(totalKey, "0"));
  if (!total || *total > kLimit || *total < -kLimit) return std::nullopt;
  return *total;
}

void PlayTimer::SetTotal(std::int64_t total) const { store().setText(totalKey, std::to_string(total)); }

void PlayTimer::Stamp(DateTime now) const { DateTimeHandler::SetDateTimeData(stampId, now); }

// A total of 100 and a stamp 30.7 seconds old give 130, the fraction being cut off. A missing
// stamp becomes `now` and adds nothing.
std::int64_t PlayTimer::Seconds(DateTime now) const {
  const TimeSpan elapsed = now - storedDateOr(stampId, now);
  const auto total = Total();
  return total ? *total + elapsed.ticks / TimeSpan::kSecond : 0;
}

void PlayTimer::Fold(DateTime now) const {
  const std::int64_t sum = Seconds(now);
  // An unreadable total is not overwritten. A clock set back can lower the sum, and neverNegative
  // stops it at 0.
  if (Total()) SetTotal(neverNegative && sum < 0 ? 0 : sum);
}

DateTime storedDateOr(const std::string& id, DateTime now) {
  const DateTime stored = DateTimeHandler::GetDateTimeData(id);
  if (stored != DateTime{}) return stored;
  DateTimeHandler::SetDateTimeData(id, now);
  return now;
}

}  // namespace tessara
