#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace tessara {

// Keeps a date under an id as six stored integers, to the second.
struct DateTimeHandler {
  static void SetDateTimeData(const std::string& id, DateTime time);
  // The start of year 1 when it was never written, or when its parts make no date.
  static DateTime GetDateTimeData(const std::string& id);
  // A moment kept as the device's local time, as above, with its zone beside it in minutes.
  static void SetLocalTime(const std::string& id, DateTime utc);
  // The moment back in UTC. One kept without its zone, by an older version, is read in the device's zone.
  static DateTime GetLocalTime(const std::string& id);
};

}  // namespace tessara
