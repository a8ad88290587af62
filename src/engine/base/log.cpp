/*
 * Sends each line to a terminal logger, which applies the level, and then to the living listeners
 * in the order they were made. Listeners enter the shared list when constructed and leave it when
 * destroyed, so the list holds their bare addresses without owning them.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

namespace tessara {
namespace {

std::vector<LogListener*> listeners;

spdlog::level::level_enum toSpdlog(LogLevel level) {
  using namespace spdlog::level;
  // Indexed by LogLevel's own values, so both orders must match: Warning is 2 and gives warn.
  constexpr level_enum kLevels[] = {debug, info, warn, err, off};
  return kLevels[static_cast<int>(level)];
}

// Standard output belongs to drive's answers, so the log goes to standard error.
spdlog::logger& terminal() {
  static spdlog::logger logger = [] {
    spdlog::logger made("tessara", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T %^%l%$: %v");
    made.set_level(spdlog::level::warn);
    return made;
  }();
  return logger;
}

}  // namespace

void logLine(LogLevel level, std::string_view line) {
  terminal().log(toSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
  // Goes by index and rereads the size, because a listener created during a call may make the
  // vector move its storage.
  for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->hear_(level, line);
}

void setLogLevel(LogLevel level) { terminal().set_level(toSpdlog(level)); }

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
  listeners.push_back(this);
}

LogListener::~LogListener() { std::erase(listeners, this); }

}  // namespace tessara
