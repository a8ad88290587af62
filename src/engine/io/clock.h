#pragma once

#include <optional>
#include <string_view>

#include "engine/base/date_time.h"

namespace tessara {

// The device's clock and zone, and real time, which runs on in the background. Either the machine's or simulated.
class Clock {
 public:
  Clock();
  Clock(DateTime utc, TimeSpan zone) : simulated_(Simulated{utc, zone}) {}

  DateTime utcNow() const;
  DateTime localNow() const { return toLocal(utcNow()); }
  DateTime toLocal(DateTime utc) const { return utc + zoneAt(utc); }
  DateTime toUtc(DateTime local) const { return local - zoneAt(local - zoneAt(local)); }
  // Seconds since the launch.
  double realTime() const;

  // A text that names no zone is taken as local time.
  std::optional<DateTime> parseToUtc(std::string_view text) const;
  std::optional<DateTime> parseToLocal(std::string_view text) const;

  void markLaunch() { launchedAt_ += realTime(); }
  bool simulated() const { return simulated_.has_value(); }
  // These move a simulated clock only. Setting it, as a player might, leaves real time alone.
  void advance(double seconds);
  void set(DateTime utc);

 private:
  struct Simulated {
    DateTime utc;
    TimeSpan zone;
    double elapsed = 0;
  };

  TimeSpan zoneAt(DateTime utc) const;

  std::optional<Simulated> simulated_;
  double launchedAt_ = 0;
};

Clock& deviceClock();

}  // namespace tessara
