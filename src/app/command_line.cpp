/*
 * Turns the arguments into options for the game or for the drive program. Options write straight
 * into the result while CLI11 parses, and the checks that depend on several of them, or on the
 * settings file, follow in a fixed order. Help, version and complaints are printed here and leave
 * an exit status, so a caller must look at that before it runs anything.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>

#include "app/scene_table.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"

namespace tessara {
namespace {

constexpr int kLeastSide = 200, kMostSide = 8192;

// Decimal digits alone, within the range: a flag takes no sign, blank, fraction or other base.
std::optional<std::uint64_t> parseWholeFlag(std::string_view text, std::uint64_t least, std::uint64_t most) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A number too big for 64 bits is refused here through `error`, not wrapped. Leading zeros pass,
  // so "0800" is 800.
  if (error != std::errc() || stop != end || value < least || value > most) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> parseSeed(const std::string& text) {
  return parseWholeFlag(text, 0, std::numeric_limits<std::uint64_t>::max());
}

// "1280x720" gives two sides. "1280x720x2" is refused for its third part, and "100x720" because
// 100 is below the least side.
std::optional<Vec2> parseSize(const std::string& text) {
  const auto sides = split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  const auto width = parseWholeFlag(sides.front(), kLeastSide, kMostSide);
  const auto height = parseWholeFlag(sides.back(), kLeastSide, kMostSide);
  if (!width || !height) return std::nullopt;
  return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

std::optional<DateTime> parseMoment(const std::string& text) { return Clock({}, {}).parseToUtc(text); }

// `expected` completes "expected ..." in the complaint about a value that the parser refuses.
template <class T, class Parse>
void addParsed(CLI::App& parser, const char* flag, T& target, Parse parse, const char* example,
               const std::string& expected, const char* help) {
  // The parser calls this long after addParsed has returned, so all is captured by copy except the
  // target, which must outlive the parsing. A refused value leaves the target as it was.
  const auto take = [=, &target](const std::string& text) {
    const auto value = parse(text);
    if (!value) throw CLI::ValidationError(flag, "expected " + expected + ", not \"" + text + "\"");
    target = *value;
  };
  parser.add_option_function<std::string>(flag, take, help)->type_name(example);
}

std::string somethingLike(const char* example) { return std::string("something like ") + example; }

std::filesystem::path userDataFolder() {
  const char *xdg = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset. A HOME of "/home/player" then gives
  // "/home/player/.local/share", and with no HOME either the path starts at the current folder.
  return xdg && *xdg ? std::filesystem::path(xdg) : std::filesystem::path(home ? home : ".") / ".local/share";
}

// A flag such as --version takes no value: CLI11 would read "--version=-1" as the flag turned off.
void refuseValuesOfFlags(CLI::App& parser, int argc, char** argv) {
  // Stops at a bare "--", after which words are no longer flags.
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    const std::string_view word = argv[i];
    const auto equals = word.find('=');
    if (!word.starts_with("--") || equals == word.npos) continue;
    const std::string flag(word.substr(0, equals));
    // "--verbose=1" is refused, while "--size=800x600" passes because that option expects a value.
    // An unknown flag is left for the parser to complain about.
    if (const CLI::Option* option = parser.get_option_no_throw(flag); option && option->get_items_expected_max() == 0)
      throw CLI::ValidationError(flag, "takes no value");
  }
}

void checkFile(const char* flag, const std::string& file) {
  if (file.empty()) throw CLI::ValidationError(flag, "expected a file");
}

// A folder that the game can make and keep its files in, checked before anything is written there, and made absolute
// and normal, so that "..", "." or a doubled "/" cannot reach past the root or confuse SQLite.
void checkFolder(const char* flag, std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty()) throw CLI::ValidationError(flag, "expected a folder");
  // From "/home/player", the text "saves/../data/" becomes "/home/player/data/", and the next step
  // takes off the last slash.
  folder = std::filesystem::absolute(folder, error).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // no trailing "/"
  std::filesystem::create_directories(folder, error);
  // Errors from the steps above are not looked at one by one: whether a folder stands there in the
  // end decides.
  if (!std::filesystem::is_directory(folder, error))
    throw CLI::ValidationError(flag, "cannot make the folder " + folder.string());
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
  // The text is fixed before a settings file is read, so --version shows the built-in version
  // whatever that file says.
  parser.set_version_flag("--version", "Tessara Grandeur " + options.settings.appVersion);
  parser.add_option("--settings", settingsFile, "A JSON settings file")->type_name("FILE");
  parser.add_option("--data", options.dataFolder, "Where the saved game is kept")->type_name("DIR");
  parser.add_option("--services", options.servicesFolder, "Where the stand-in services keep their files")
      ->type_name("DIR");
  addParsed(parser, "--size", options.screenSize, parseSize, "1280x720",
            fmt::format("a width and a height such as 1280x720, each from {} to {}", kLeastSide, kMostSide),
            "The screen's size in pixels");
  parser.add_flag("--verbose", verbose, "Print the whole log");
  if (game) {
    parser.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
    // These are defaults, set before parsing so that --data and --services can replace them.
    options.dataFolder = userDataFolder() / "tessara-grandeur";
    options.servicesFolder = userDataFolder() / "tessara-grandeur-services";
    // The game has no --seed flag, so the time of the start makes its chance differ from run to
    // run.
    options.seed = Clock().utcNow().ticks;
  } else {
    addParsed(parser, "--clock", line.clock, parseMoment, "2030-01-01T10:00:00Z", somethingLike("2030-01-01T10:00:00Z"),
              "The time at the start");
    addParsed(parser, "--zone", line.zone, parseZone, "+02:00", somethingLike("+02:00"), "The device's time zone");
    addParsed(parser, "--seed", options.seed, parseSeed, "N",
              fmt::format("a whole number from 0 to {}", std::numeric_limits<std::uint64_t>::max()),
              "Seeds the game's chance");
    parser.add_option("--build-type", buildType, "Overrides the setting")
        ->check(CLI::IsMember({"Prod", "Staging", "Test"}));
  }

  try {
    refuseValuesOfFlags(parser, argc, argv);
    parser.parse(argc, argv);
    // Asks whether the flag was given and not whether the text is empty, so that an empty file
    // name is refused instead of ignored.
    if (parser.count("--settings")) {
      checkFile("--settings", settingsFile);
      options.settings = loadSettings(settingsFile);
    }
    // Must follow loadSettings, which replaces the settings as a whole and would undo the
    // override.
    if (!buildType.empty()) options.settings.buildType = buildType;
    // The scene table depends on the build type, so this check waits until that is final.
    if (!makeSceneTable(options.settings.testBuild()).fixed.contains(options.settings.startScene))
      throw SettingsError("the setting \"startScene\" names no scene");
    // The game checks its default folders too, while drive checks a folder only when one was
    // named.
    if (game || parser.count("--data")) checkFolder("--data", options.dataFolder);
    if (game || parser.count("--services")) checkFolder("--services", options.servicesFolder);
    if (verbose) setLogLevel(LogLevel::Debug);
  } catch (const CLI::Success& request) {
    // This handler must stay first: CLI11's requests for help and version are runtime errors as
    // well, and the handler below would end them with status 2.
    line.exitStatus = parser.exit(request);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
    line.exitStatus = 2;
  }
  return line;
}

}  // namespace tessara
