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
  // No person is watching: the browser stays shut, and analytics events are kept below until read, the latest
  // kEventsKept of them at most, so that a long game that nobody reads them in does not grow with each level.
  bool simulated = false;
  static constexpr std::size_t kEventsKept = 2'000;
  std::vector<Json> events;

  // "ok" when nothing is scripted.
  std::string takeOutcome(const std::string& service);
  // Appends a line to the service's file. A full file is moved aside, over the one before it.
  void record(const std::string& service, const Json& line) const;
};

// The running launch's.
Outside& outside();

}  // namespace tessara
