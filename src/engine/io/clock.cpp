/*
 * Tells the time from the device's clocks or, while simulated_ is set, from stored values that
 * advance(), set() and setZone() change; on a real clock those three do nothing. Dates in text are
 * converted by the offset they carry, if any.
 */
#include "engine/io/clock.h"

#include <chrono>
#include <ctime>

namespace tessara {
namespace {

template <class Source>
double secondsOf() {
  return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock() { markLaunch(); }

DateTime Clock::utcNow() const {
  return simulated_ ? simulated_->utc : DateTime::fromUnixSeconds(secondsOf<std::chrono::system_clock>());
}

double Clock::realTime() const {
  // A steady clock's epoch is arbitrary, so only the difference has meaning.
  return (simulated_ ? simulated_->elapsed : secondsOf<std::chrono::steady_clock>()) - launchedAt_;
}

TimeSpan Clock::zoneAt(DateTime utc) const {
  if (simulated_) return simulated_->zone;
  const std::time_t moment = utc.unixSeconds();
  std::tm local{};
  // Daylight saving can change the offset, hence the lookup for this very moment. A failed lookup
  // counts as zero offset.
  return localtime_r(&moment, &local) ? TimeSpan::fromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan{};
}

std::optional<DateTime> Clock::parseToUtc(std::string_view text) const {
  const auto parsed = parseDate(text);
  if (!parsed) return std::nullopt;
  // 12:00 at +02:00 gives 10:00; without an offset the text is taken as local time.
  return parsed->offset ? parsed->time - *parsed->offset : toUtc(parsed->time);
}

std::optional<DateTime> Clock::parseToLocal(std::string_view text) const {
  const auto parsed = parseDate(text);
  if (!parsed) return std::nullopt;
  return parsed->offset ? toLocal(parsed->time - *parsed->offset) : parsed->time;
}

void Clock::advance(double seconds) {
  if (!simulated_) return;
  simulated_->utc = simulated_->utc.addSeconds(seconds);
  simulated_->elapsed += seconds;
}

void Clock::set(DateTime utc) {
  // Elapsed time stays put, so realTime() does not jump.
  if (simulated_) simulated_->utc = utc;
}

void Clock::setZone(TimeSpan zone) {
  if (simulated_) simulated_->zone = zone;
}

}  // namespace tessara
