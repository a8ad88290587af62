#pragma once

#include <optional>
#include <string>

#include "app/app.h"

namespace tessara {

// The flags of `tessara` and of `drive`, which adds those that steer the simulation.
struct CommandLine {
  enum class Program { Game, Drive };

  AppOptions options;
  bool fullscreen = false;
  DateTime clock = *DateTime::of(2030, 1, 1, 10);
  TimeSpan zone;
  // Set when there is nothing to run: the help, the version or a one-line complaint has been printed.
  std::optional<int> exitStatus;
};

CommandLine readCommandLine(CommandLine::Program program, int argc, char** argv);

}  // namespace tessara
