// drive: the game without a window. Reads one command a line, and answers each with one line of JSON.
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/base/strings.h"

int main(int argc, char** argv) {
  using namespace tessara;
  const CommandLine flags = readCommandLine(CommandLine::Program::Drive, argc, argv);
  if (flags.exitStatus) return *flags.exitStatus;

  Driver driver(flags.options, flags.clock, flags.zone);
  bool failed = false;
  for (std::string line; std::getline(std::cin, line);) {
    if (trim(line).empty() || line.starts_with('#')) continue;
    const Json answer = runCommand(driver, line);
    failed |= !boolOf(answer, "ok");
    std::cout << writeJson(answer) << std::endl;
  }
  if (driver.app.running()) failed |= !boolOf(runCommand(driver, "quit"), "ok");
  return failed ? 1 : 0;
}
