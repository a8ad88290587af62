/*
 * Moves each event's start and end by the same number of 28-day cycles, which keeps its length.
 * Events with an unreadable date stay as they are.
 */
#include "host/event_calendar.h"

#include <cmath>

#include "engine/base/json.h"

namespace tessara {

std::string rollEvents(const std::string& eventsFile, DateTime utcNow) {
  constexpr int kCycleDays = 28;
  Json file = parseJson(eventsFile);
  if (!member(file, "Data").is_object()) return eventsFile;
  for (Json& event : file["Data"]) {
    const auto start = parseDate(textOf(event, "startDate")), end = parseDate(textOf(event, "endDate"));
    if (!start || !end) continue;
    // The smallest shift that puts the end after now. An end 30 days ago gives floor(30/28) + 1 =
    // 2 cycles, so 26 days ahead; an end 40 days ahead gives -1, so 12 days ahead.
    const double cycles = std::floor((utcNow - end->time).totalDays() / kCycleDays) + 1;
    event["startDate"] = start->time.addDays(cycles * kCycleDays).isoFormat();
    event["endDate"] = end->time.addDays(cycles * kCycleDays).isoFormat();
  }
  return writeJson(file);
}

}  // namespace tessara
