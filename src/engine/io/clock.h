#pragma once

#include <optional>
#include <string>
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
  TimeSpan zone() const { return zoneAt(utcNow()); }
  // A local time kept with the zone it was written in; one kept without its zone is read in the device's.
  DateTime toUtc(DateTime local, std::optional<TimeSpan> zone) const { return zone ? local - *zone : toUtc(local); }
  // The local time of a moment in the general form, followed by its zone, so that parseToUtc reads it back the same
  // whatever the zone is by then.
  std::string stamp(DateTime utc) const { return toLocal(utc).format() + " " + formatZone(zoneAt(utc)); }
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
  void setZone(TimeSpan zone);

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
