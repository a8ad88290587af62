#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessara {

// A length of time in ticks of 100 ns. Its parts and totals are negative when it is.
struct TimeSpan {
  static constexpr std::int64_t kSecond = 10'000'000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
  std::int64_t ticks = 0;

  static TimeSpan fromSeconds(double count);  // limited to the span of the calendar
  static TimeSpan fromMinutes(double count) { return fromSeconds(count * 60); }
  static TimeSpan fromHours(double count) { return fromSeconds(count * 3600); }
  static TimeSpan fromDays(double count) { return fromSeconds(count * 86400); }

  int days() const { return static_cast<int>(ticks / kDay); }
  int hours() const { return static_cast<int>(ticks / kHour % 24); }
  int minutes() const { return static_cast<int>(ticks / kMinute % 60); }
  int seconds() const { return static_cast<int>(ticks / kSecond % 60); }
  double totalSeconds() const { return static_cast<double>(ticks) / kSecond; }
  double totalMinutes() const { return totalSeconds() / 60; }
  double totalHours() const { return totalSeconds() / 3600; }
  double totalDays() const { return totalSeconds() / 86400; }

  TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

// A date and time in ticks from the start of year 1, which is also the unset date. It carries no zone: see Clock.
// Arithmetic stops at the ends of the calendar.
struct DateTime {
  std::int64_t ticks = 0;

  // None when the parts make no date between the years 1 and 9999.
  static std::optional<DateTime> of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime fromUnixSeconds(double count);

  int year() const;
  int month() const;
  int day() const;
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  int dayOfWeek() const { return static_cast<int>((ticks / TimeSpan::kDay + 1) % 7); }  // Sunday is 0
  int dayOfYear() const;
  TimeSpan timeOfDay() const { return {ticks % TimeSpan::kDay}; }
  DateTime date() const { return {ticks - timeOfDay().ticks}; }
  std::int64_t unixSeconds() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime o) const { return {ticks - o.ticks}; }
  DateTime addSeconds(double count) const { return *this + TimeSpan::fromSeconds(count); }
  DateTime addMinutes(double count) const { return *this + TimeSpan::fromMinutes(count); }
  DateTime addHours(double count) const { return *this + TimeSpan::fromHours(count); }
  DateTime addDays(double count) const { return *this + TimeSpan::fromDays(count); }
  auto operator<=>(const DateTime&) const = default;

  // Replaces yyyy, MMM, MM, ddd, dd, HH, mm and ss. The default is the general form that stored texts use.
  std::string format(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
  std::string httpFormat() const { return format("ddd, dd MMM yyyy HH:mm:ss") + " GMT"; }
  std::string isoFormat() const { return format("yyyy-MM-ddTHH:mm:ssZ"); }
};

// The time from now until the end of a wait, never below zero nor above the wait's own full length: a clock that was
// set back, or an end kept in another zone, cannot stretch it.
TimeSpan timeLeft(DateTime end, DateTime now, TimeSpan full);
// The end of such a wait, held so that it is no further off than its full length.
inline DateTime heldEnd(DateTime end, DateTime now, TimeSpan full) { return std::min(end, now + full); }
// All the time left, from "00:00:00" once it has passed up to "2.03:04:05" with days when there are days.
std::string countdownText(TimeSpan left);

struct ParsedDate {
  DateTime time;                   // as written
  std::optional<TimeSpan> offset;  // its zone, when it names one
};

// Reads "Tue, 01 Jan 2030 10:00:00 GMT", "2030-01-01T10:00:00+02:00", "01/31/2030 10:00:00" (month first) and
// "January 31, 2030 10:00 PM", with or without the time and the zone.
std::optional<ParsedDate> parseDate(std::string_view text);
// "Z", "GMT", "UTC", "+02:00" or "-0530".
std::optional<TimeSpan> parseZone(std::string_view text);
// "+02:00", "-05:30": what parseZone reads, to the minute.
std::string formatZone(TimeSpan offset);

}  // namespace tessara
