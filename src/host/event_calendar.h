#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace tessara {

// The live-events file repeats every four weeks. This moves each event by whole cycles to its running or next turn.
std::string rollEvents(const std::string& eventsFile, DateTime utcNow);

}  // namespace tessara
