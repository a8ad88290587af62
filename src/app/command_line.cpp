#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/scene_table.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"

namespace tessara {
namespace {

std::optional<Vec2> parseSize(const std::string& text) {
  const auto sides = split(text, 'x');
  const int width = parseInt(sides.front()).value_or(0), height = parseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 200 || std::max(width, height) > 8192) return std::nullopt;
  return Vec2{width, height};
}

std::optional<DateTime> parseMoment(const std::string& text) { return Clock({}, {}).parseToUtc(text); }

template <class T, class Parse>
void addParsed(CLI::App& parser, const char* flag, T& target, Parse parse, const char* example, const char* help) {
  const auto take = [=, &target](const std::string& text) {
    const auto value = parse(text);
    if (!value) throw CLI::ValidationError(flag, std::string("expected something like ") + example);
    target = *value;
  };
  parser.add_option_function<std::string>(flag, take, help)->type_name(example);
}

std::filesystem::path userDataFolder() {
  const char *xdg = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  return xdg && *xdg ? std::filesystem::path(xdg) : std::filesystem::path(home ? home : ".") / ".local/share";
}

// The folder must be one that the game can make and keep its files in, checked before anything is written.
void checkDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty()) throw CLI::ValidationError("--data", "expected a folder");
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error))
    throw CLI::ValidationError("--data", "cannot make the folder " + folder.string());
}

}  // namespace

CommandLine readCommandLine(CommandLine::Program program, int argc, char** argv) {
  const bool game = program == CommandLine::Program::Game;
  CommandLine line;
  AppOptions& options = line.options;
  std::string settingsFile, buildType;
  bool verbose = false;

  CLI::App parser(
      game ? "Tessara Grandeur: spell words, decorate rooms." : "Tessara Grandeur without a window; see docs/drive.md.",
      game ? "tessara" : "drive");
  parser.set_version_flag("--version", "Tessara Grandeur " + options.settings.appVersion);
  parser.add_option("--settings", settingsFile, "A JSON settings file")->type_name("FILE");
  parser.add_option("--data", options.dataFolder, "Where the saved game is kept")->type_name("DIR");
  parser.add_option("--services", options.servicesFolder, "Where the stand-in services keep their files")
      ->type_name("DIR");
  addParsed(parser, "--size", options.screenSize, parseSize, "1280x720", "The screen's size in pixels");
  parser.add_flag("--verbose", verbose, "Print the whole log");
  if (game) {
    parser.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
    options.dataFolder = userDataFolder() / "tessara-grandeur";
    options.servicesFolder = userDataFolder() / "tessara-grandeur-services";
    options.seed = Clock().utcNow().ticks;
  } else {
    addParsed(parser, "--clock", line.clock, parseMoment, "2030-01-01T10:00:00Z", "The time at the start");
    addParsed(parser, "--zone", line.zone, parseZone, "+02:00", "The device's time zone");
    parser.add_option("--seed", options.seed, "Seeds the game's chance");
    parser.add_option("--build-type", buildType, "Overrides the setting")
        ->check(CLI::IsMember({"Prod", "Staging", "Test"}));
  }

  try {
    parser.parse(argc, argv);
    if (!settingsFile.empty()) options.settings = loadSettings(settingsFile);
    if (!buildType.empty()) options.settings.buildType = buildType;
    if (!makeSceneTable(options.settings.testBuild()).fixed.contains(options.settings.startScene))
      throw SettingsError("the setting \"startScene\" names no scene");
    if (game || parser.count("--data")) checkDataFolder(options.dataFolder);
    if (verbose) setLogLevel(LogLevel::Debug);
  } catch (const CLI::Success& request) {
    line.exitStatus = parser.exit(request);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
    line.exitStatus = 2;
  }
  return line;
}

}  // namespace tessara
