/*
 * Turns ticks counted from the start of year 1 into calendar parts and text, and back.
 * DateTime::of and calendarOf are the two directions, both going through chrono's days with
 * kDaysBeforeUnix as the shift. Sums are held between tick 0 and kLastTick, the end of year 9999,
 * so the calendar parts stay within what of accepts. parseDate eats its text from the front: day,
 * then time, then zone.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/base/strings.h"

namespace tessara {
namespace {

namespace chrono = std::chrono;

constexpr int kDaysBeforeUnix = 719'162;
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kDay - 1;
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

chrono::year_month_day calendarOf(DateTime time) {
  return chrono::sys_days(chrono::days(time.ticks / TimeSpan::kDay - kDaysBeforeUnix));
}

// Compares three letters and ignores case, so "September" gives 9. An unknown name gives 0, which
// DateTime::of refuses.
int monthNamed(std::string_view name) {
  for (int i = 0; i < 12; ++i)
    if (toLower(name.substr(0, 3)) == toLower(kMonths[i])) return i + 1;
  return 0;
}

int number(const std::string& digits) { return parseInt(digits).value_or(0); }

// Takes a date off the front of the text and leaves the rest for the caller. With the year last,
// digits are read month first: "3/4/2024" is 4 March. A shape that matches but makes no date gives
// none, without a try at the later patterns.
std::optional<DateTime> consumeDay(re2::StringPiece& text) {
  static const RE2 kIso(R"((\d{4})[-/](\d\d?)[-/](\d\d?))"), kMonthFirst(R"((\d\d?)[-/](\d\d?)[-/](\d{4}))"),
      kHttp(R"((?:[A-Za-z]+, *)?(\d\d?) ([A-Za-z]{3,}) (\d{4}))"), kWritten(R"(([A-Za-z]{3,}) (\d\d?),? (\d{4}))");
  std::string y, m, d;
  if (RE2::Consume(&text, kIso, &y, &m, &d) || RE2::Consume(&text, kMonthFirst, &m, &d, &y))
    return DateTime::of(number(y), number(m), number(d));
  if (RE2::Consume(&text, kHttp, &d, &m, &y) || RE2::Consume(&text, kWritten, &m, &d, &y))
    return DateTime::of(number(y), monthNamed(m), number(d));
  return std::nullopt;
}

}  // namespace

TimeSpan TimeSpan::fromSeconds(double count) {
  constexpr auto kLimit = static_cast<double>(kLastTick);
  // NaN is tested first because clamp would let it through, and the clamp comes before the
  // rounding because llround has no defined result for a number too large for it.
  return {std::isnan(count) ? 0 : std::llround(std::clamp(count * kSecond, -kLimit, kLimit))};
}

std::optional<DateTime> DateTime::of(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // Tested before chrono sees them, since its month and day aren't sure to hold numbers above 255.
  // The ok() below then catches days that the month lacks, such as 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  const auto calendar = chrono::year(year) / month / day;
  if (!calendar.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const std::int64_t days = chrono::sys_days(calendar).time_since_epoch().count() + kDaysBeforeUnix;
  return DateTime{days * TimeSpan::kDay + (hour * 3600 + minute * 60 + second) * TimeSpan::kSecond};
}

DateTime DateTime::fromUnixSeconds(double count) {
  return DateTime{kDaysBeforeUnix * TimeSpan::kDay}.addSeconds(count);
}

int DateTime::year() const { return static_cast<int>(calendarOf(*this).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(calendarOf(*this).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(calendarOf(*this).day())); }
int DateTime::dayOfYear() const { return (*this - *of(year(), 1, 1)).days() + 1; }
// The LL matters: 719,162 days of 86,400 seconds are far more than an int holds.
std::int64_t DateTime::unixSeconds() const { return ticks / TimeSpan::kSecond - kDaysBeforeUnix * 86400LL; }

DateTime DateTime::operator+(TimeSpan span) const {
  // The span is cut before it is added, because the sum is formed before the outer clamp can act.
  return {std::clamp<std::int64_t>(ticks + std::clamp(span.ticks, -kLastTick, kLastTick), 0, kLastTick)};
}

std::string DateTime::format(std::string_view pattern) const {
  const auto two = [](int value) { return fmt::format("{:02}", value); };
  // Longer names must stand before their own beginnings, as the first match wins. With "MM" ahead
  // of "MMM", March would come out as "03M" instead of "Mar".
  const std::pair<std::string_view, std::string> fields[] = {{"yyyy", fmt::format("{:04}", year())},
                                                             {"MMM", kMonths[month() - 1]},
                                                             {"MM", two(month())},
                                                             {"ddd", kWeekdays[dayOfWeek()]},
                                                             {"dd", two(day())},
                                                             {"HH", two(hour())},
                                                             {"mm", two(minute())},
                                                             {"ss", two(second())}};
  std::string text;
  while (!pattern.empty()) {
    const auto* field =
        std::find_if(std::begin(fields), std::end(fields), [&](auto& f) { return pattern.starts_with(f.first); });
    const bool literal = field == std::end(fields);
    text += literal ? pattern.substr(0, 1) : std::string_view(field->second);
    pattern.remove_prefix(literal ? 1 : field->first.size());
  }
  return text;
}

TimeSpan timeLeft(DateTime end, DateTime now, TimeSpan full) {
  // The upper bound keeps a clock that was set back from stretching the wait: 10 minutes to go
  // with a full time of 5 gives 5. A negative full counts as 0, since clamp needs its bounds in
  // order.
  return std::clamp(end - now, TimeSpan{}, std::max(full, TimeSpan{}));
}

std::string countdownText(TimeSpan left) {
  left = std::max(left, TimeSpan{});
  const std::string days = left.days() > 0 ? fmt::format("{}.", left.days()) : "";
  // 26 hours give "1.02:00:00"; below one day the part before the dot is left out.
  return fmt::format("{}{:02}:{:02}:{:02}", days, left.hours(), left.minutes(), left.seconds());
}

std::string formatZone(TimeSpan offset) {
  const std::int64_t minutes = offset.ticks / TimeSpan::kMinute;
  // The sign comes from the whole count and the parts from its absolute value, so -30 minutes give
  // "-00:30".
  return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::optional<TimeSpan> parseZone(std::string_view text) {
  if (text == "Z" || text == "GMT" || text == "UTC") return TimeSpan{};
  static const RE2 kOffset(R"(([-+])(0\d|1[0-4]):?([0-5]\d))");
  std::string sign, hours, minutes;
  if (!RE2::FullMatch(std::string(text), kOffset, &sign, &hours, &minutes)) return std::nullopt;
  // The sign covers hours and minutes together: "-0330" is -210 minutes.
  return TimeSpan::fromMinutes((sign == "-" ? -1 : 1) * (number(hours) * 60 + number(minutes)));
}

std::optional<ParsedDate> parseDate(std::string_view written) {
  static const RE2 kTime(R"((?:T| +)(\d\d?):(\d\d)(?::(\d\d)(?:\.\d+)?)?(?: ?([AaPp])[Mm])?)");
  const std::string trimmed = trim(written);
  re2::StringPiece text(trimmed);
  auto time = consumeDay(text);
  // Without a readable time the day stays at midnight and the text isn't moved on, so "2024-03-05
  // 1:5" leaves "1:5", which is no zone and fails below.
  if (std::string h, m, s, half; time && RE2::Consume(&text, kTime, &h, &m, &s, &half)) {
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 is kept as written,
    // whatever letters follow.
    const int hour = half.empty() || number(h) > 12 ? number(h) : number(h) % 12 + (toLower(half) == "p" ? 12 : 0);
    time = DateTime::of(time->year(), time->month(), time->day(), hour, number(m), number(s));
  }
  const std::string rest = trim({text.data(), text.size()});
  const auto offset = parseZone(rest);
  // Leftover text must be a zone, or the whole date is refused. "Tue, 05 Mar 2024 14:30:00 GMT"
  // leaves "GMT" and passes with a zero offset.
  if (!time || (!rest.empty() && !offset)) return std::nullopt;
  // The offset is handed over beside the time and not applied to it; it is empty when no zone was
  // written.
  return ParsedDate{*time, offset};
}

}  // namespace tessara
