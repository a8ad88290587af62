#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include "engine/io/clock.h"

namespace tessara {
namespace {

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
  for (const char* text : {"", "soon", "02/29/2030", "13/01/2030", "2030-01-01 24:00:00", "2030-01-01 10:00 Mars",
                           "01 Foo 2030", "0000-01-01"})
    EXPECT_FALSE(parseDate(text)) << text;
}

TEST(DateTime, KnowsTheCalendarAndStopsAtItsEnds) {
  const DateTime leapDay = *DateTime::of(2028, 2, 29, 23, 59, 59);
  EXPECT_EQ(leapDay.addSeconds(1).httpFormat(), "Wed, 01 Mar 2028 00:00:00 GMT");
  EXPECT_EQ(leapDay.dayOfYear(), 60);
  EXPECT_EQ(DateTime::of(1970, 1, 1)->ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime{}.addDays(-1).format(), "01/01/0001 00:00:00");
  EXPECT_EQ(leapDay.addDays(1e30).format(), "12/31/9999 23:59:59");

  const TimeSpan back = *DateTime::of(2028, 2, 28, 21, 56, 55) - leapDay;
  EXPECT_EQ(std::tuple(back.days(), back.hours(), back.minutes(), back.seconds()), std::tuple(-1, -2, -3, -4));
}

TEST(Clock, SettingTheDeviceClockLeavesRealTimeAlone) {
  Clock clock(*DateTime::of(2030, 1, 1), {});
  clock.advance(100);
  clock.markLaunch();
  clock.advance(5);
  clock.set(*DateTime::of(2031, 1, 1));
  EXPECT_EQ(clock.realTime(), 5);
  EXPECT_EQ(clock.utcNow().year(), 2031);
}

}  // namespace
}  // namespace tessara
