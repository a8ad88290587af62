/*
 * Runs the game from the command line to the exit status. Exceptions end in the one handler around
 * main, which gives 2 for bad settings and 1 for other errors.
 */
#include <fmt/format.h>

#include "app/command_line.h"
#include "engine/media/window.h"

int main(int argc, char** argv) try {
  using namespace tessara;
  CommandLine line = readCommandLine(CommandLine::Program::Game, argc, argv);
  if (line.exitStatus) return *line.exitStatus;

  Window window("Tessara Grandeur", line.options.screenSize, line.fullscreen);
  // The app is given the size the window really has, which may differ from the one asked for.
  line.options.screenSize = window.pixels();
  App app(line.options, Clock());
  app.launch();
  window.setIcon("icons/app");
  window.run();
  app.quit();
} catch (const std::exception& error) {
  fmt::print(stderr, "tessara: {}\n", error.what());
  return dynamic_cast<const tessara::SettingsError*>(&error) ? 2 : 1;
}
