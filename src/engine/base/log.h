#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace tessara {

enum class LogLevel { Debug, Info, Warning, Error, Off };

void logLine(LogLevel level, std::string_view line);
// Lines below this level stay off the terminal. Listeners get them all the same.
void setLogLevel(LogLevel level);

// Hears every log line for as long as it lives: the debug console and the tests use it.
class LogListener {
 public:
  explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  friend void logLine(LogLevel, std::string_view);
  std::function<void(LogLevel, std::string_view)> hear_;
};

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace tessara
