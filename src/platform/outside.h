#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace tessara {

// The world beyond the device, which outlives a launch: where the stand-ins keep their files, and how tests steer them.
struct Outside {
  std::filesystem::path servicesFolder;
  // By service, the outcomes that its next calls are to have.
  std::map<std::string, std::deque<std::string>> scriptedOutcomes;
  // No person is watching: the browser stays shut, and analytics events are kept below.
  bool simulated = false;
  std::vector<Json> events;
};

}  // namespace tessara
