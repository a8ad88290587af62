/*
 * Checks how dates are read, written and kept within the calendar, then how a wait is cut to its
 * length, then how a clock goes between local time and UTC. Each clock is built from a fixed
 * moment and zone offset, so the expected values can be written out. A table row that fails prints
 * its input or result.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include "engine/io/clock.h"

namespace tessara {
namespace {

// The clock is two hours ahead of UTC, so 12:05 AM on 29 February, given without a zone, becomes
// 22:05 the day before. Slashed dates put the month first. The first moment of year 1 has no room
// to go back and stays put.
TEST(DateTime, ReadsEveryFormAndTakesOneWithoutAZoneAsLocal) {
  const Clock clock({}, TimeSpan::fromHours(2));
  const std::pair<const char*, const char*> cases[] = {
      {"Tue, 01 Jan 2030 10:00:00 GMT", "2030-01-01T10:00:00Z"},
      {"2030-01-01T10:00:00.25-05:30", "2030-01-01T15:30:00Z"},
      {"2020-12-20 10:00:00", "2020-12-20T08:00:00Z"},
      {" 02/03/2030 01:00:00\n", "2030-02-02T23:00:00Z"},
      {"February 29, 2028 12:05 AM", "2028-02-28T22:05:00Z"},
      {"01/01/0001 00:00:00", "0001-01-01T00:00:00Z"},
  };
  for (const auto& [text, utc] : cases) EXPECT_EQ(clock.parseToUtc(text).value().isoFormat(), utc) << text;
  // An unknown zone word fails the whole text rather than being dropped, and 29 February fails
  // because 2030 is no leap year.
  for (const char* text : {"", "soon", "02/29/2030", "13/01/2030", "2030-01-01 24:00:00", "2030-01-01 10:00 Mars",
                           "01 Foo 2030", "0000-01-01"})
    EXPECT_FALSE(parseDate(text)) << text;
}

TEST(DateTime, KnowsTheCalendarAndStopsAtItsEnds) {
  const DateTime leapDay = *DateTime::of(2028, 2, 29, 23, 59, 59);
  EXPECT_EQ(leapDay.addSeconds(1).httpFormat(), "Wed, 01 Mar 2028 00:00:00 GMT");
  EXPECT_EQ(leapDay.dayOfYear(), 60);
  // Ticks count from year 1: 719,162 days of 864,000,000,000 ticks.
  EXPECT_EQ(DateTime::of(1970, 1, 1)->ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime{}.addDays(-1).format(), "01/01/0001 00:00:00");
  EXPECT_EQ(leapDay.addDays(1e30).format(), "12/31/9999 23:59:59");

  // The gap is minus 1 day, 2:03:04, and every part carries the sign.
  const TimeSpan back = *DateTime::of(2028, 2, 28, 21, 56, 55) - leapDay;
  EXPECT_EQ(std::tuple(back.days(), back.hours(), back.minutes(), back.seconds()), std::tuple(-1, -2, -3, -4));
}

// A clock set back, or an end kept in another zone, would make a wait longer than itself.
TEST(DateTime, AWaitIsHeldToItsFullLengthAndItsCountdownShowsAllTheTimeLeft) {
  const DateTime now = *DateTime::of(2030, 1, 1, 10);
  const TimeSpan hour = TimeSpan::fromHours(1);
  const std::tuple<DateTime, TimeSpan, TimeSpan> waits[] = {
      {now + hour, TimeSpan::fromHours(2), hour},
      {now.addDays(1), hour, hour},
      {*DateTime::of(9999, 12, 31), hour, hour},
      {now - hour, hour, {}},
      {now + hour, {}, {}},
  };
  // An end a day off with a full length of one hour leaves one hour; a past end leaves zero, not a
  // negative span.
  for (const auto& [end, full, left] : waits) EXPECT_EQ(timeLeft(end, now, full), left) << end.format();
  EXPECT_EQ(heldEnd(now.addDays(1), now, hour), now + hour);
  EXPECT_EQ(heldEnd(now - hour, now, hour), now - hour);
  const std::pair<TimeSpan, const char*> texts[] = {
      {TimeSpan::fromHours(48), "2.00:00:00"},      {TimeSpan::fromSeconds(24 * 3600 + 6 * 60 + 23), "1.00:06:23"},
      {TimeSpan::fromSeconds(86399.9), "23:59:59"}, {TimeSpan::fromSeconds(0.5), "00:00:00"},
      {TimeSpan::fromSeconds(-1), "00:00:00"},      {TimeSpan::fromDays(400), "400.00:00:00"},
  };
  // Fractions are cut, not rounded: 86399.9 seconds must not show as a whole day.
  for (const auto& [span, text] : texts) EXPECT_EQ(countdownText(span), text);
}

TEST(Clock, AStampReadsBackAsTheSameMomentInAnyZone) {
  const DateTime moment = *DateTime::of(2030, 1, 1, 10);
  for (const int minutes : {0, 120, -600, 345, 14 * 60}) {
    const Clock there(moment, TimeSpan::fromMinutes(minutes)), elsewhere(moment, TimeSpan::fromHours(-3));
    EXPECT_EQ(elsewhere.parseToUtc(there.stamp(moment)), moment) << there.stamp(moment);
    EXPECT_EQ(parseZone(formatZone(TimeSpan::fromMinutes(minutes))), TimeSpan::fromMinutes(minutes));
  }
  EXPECT_EQ(Clock(moment, TimeSpan::fromHours(-10)).stamp(moment), "01/01/2030 00:00:00 -10:00");
  // One kept without its zone reads in the device's, as it always did.
  EXPECT_EQ(Clock(moment, TimeSpan::fromHours(2)).toUtc(moment, std::nullopt), moment - TimeSpan::fromHours(2));
}

TEST(Clock, SettingTheDeviceClockLeavesRealTimeAlone) {
  Clock clock(*DateTime::of(2030, 1, 1), {});
  // These 100 seconds come before the launch mark, so real time counts only the later 5.
  clock.advance(100);
  clock.markLaunch();
  clock.advance(5);
  clock.set(*DateTime::of(2031, 1, 1));
  EXPECT_EQ(clock.realTime(), 5);
  EXPECT_EQ(clock.utcNow().year(), 2031);
}

}  // namespace
}  // namespace tessara
