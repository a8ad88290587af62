/*
 * Checks how command lines and settings files are read, for both programs. read() writes the
 * settings into a temporary folder, puts the flag for them ahead of the test's own words and hands
 * on to readAlone(), which adds the program name, builds the argument array and calls
 * readCommandLine(). The result is returned, while what was printed to stderr stays in complaint
 * until the next call. A refused command line has exit status 2 and a single line of complaint; an
 * accepted one has an exit status that tests false.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "support/temp_folder.h"

namespace tessara {
namespace {

class CommandLineTest : public testing::Test {
 protected:
  CommandLine read(const std::string& settings, std::vector<std::string> words = {},
                   CommandLine::Program program = CommandLine::Program::Drive) {
    writeFile(folder / "settings.json", settings);
    words.insert(words.begin(), {"--settings", folder / "settings.json"});
    // The game gets a data folder here, so that a test's own flag is what it is refused for.
    if (program == CommandLine::Program::Game) words.insert(words.end(), {"--data", folder / "data"});
    return readAlone(std::move(words), program);
  }
  // With no other flags.
  CommandLine readAlone(std::vector<std::string> words, CommandLine::Program program = CommandLine::Program::Drive) {
    words.insert(words.begin(), program == CommandLine::Program::Game ? "tessara" : "drive");
    // These point into words, which therefore may not change again before the call; it was taken
    // by value, so the texts are writable and live long enough.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    testing::internal::CaptureStderr();
    CommandLine line = readCommandLine(program, countOf(arguments), arguments.data());
    complaint = testing::internal::GetCapturedStderr();
    return line;
  }

  TempFolder folder;
  std::string complaint;
};

TEST_F(CommandLineTest, ABadFlagOrSettingGivesOneLineThatNamesIt) {
  // The line break inside the unknown setting's name must not split the complaint in two. The
  // privacyPolicy row has its own raw string delimiter, because its value contains the two
  // characters that would end a plain one.
  const struct {
    std::string settings;
    std::vector<std::string> flags;
    std::string named;
  } cases[] = {
      {"{", {}, "JSON"},
      {R"({"no\nsuch": "x"})", {}, "such"},
      {R"({"storePage": 3})", {}, "storePage"},
      {R"({"buildType": "Debug"})", {}, "buildType"},
      {R"({"eventTestMode": "yes"})", {}, "eventTestMode"},
      {R"({"host": "ftp://x"})", {}, "host"},
      {R"({"host": "http://[::1"})", {}, "host"},
      {R"j({"privacyPolicy": "javascript:alert(1)"})j", {}, "privacyPolicy"},
      {R"({"otherGameLink2": "file:///etc/passwd"})", {}, "otherGameLink2"},
      {R"({"appVersion": "one"})", {}, "appVersion"},
      {R"({"liveVersion": "1..2"})", {}, "liveVersion"},
      {R"({"startScene": "Nowhere"})", {}, "startScene"},
      {"{}", {"--data", ""}, "--data"},
      {"{}", {"--data", "/dev/null"}, "--data"},
      {"{}", {"--services", ""}, "--services"},
      {"{}", {"--services", "/dev/null"}, "--services"},
      {"{}", {"--services", folder / "settings.json"}, "--services"},
      {"{}", {"--version=-1"}, "--version: takes no value"},
      {"{}", {"--version=1"}, "--version: takes no value"},
      {"{}", {"--verbose=0"}, "--verbose: takes no value"},
      {"{}", {"--help=3"}, "--help: takes no value"},
      {"{}", {"--size", "wide"}, "--size"},
      {"{}", {"--clock", "noon"}, "--clock"},
      {"{}", {"--frobnicate"}, "--frobnicate"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(read(each.settings, each.flags).exitStatus, 2) << each.named;
    EXPECT_THAT(linesOf(complaint), testing::ElementsAre(testing::HasSubstr(each.named)));
  }
}

TEST_F(CommandLineTest, BothProgramsRefuseAnEmptySettingsFile) {
  for (const auto program : {CommandLine::Program::Drive, CommandLine::Program::Game}) {
    EXPECT_EQ(readAlone({"--settings", "", "--data", folder / "data"}, program).exitStatus, 2);
    EXPECT_THAT(linesOf(complaint), testing::ElementsAre(testing::HasSubstr("--settings")));
  }
}

// However a folder is spelled, the game gets it whole, even where ".." climbs past the root, which stays the root.
TEST_F(CommandLineTest, AFolderIsTakenAbsoluteAndNormal) {
  // The parts include the root, so /a/b counts three and gets six steps up, more than it takes to
  // reach the root.
  const auto parts = std::ranges::distance(std::filesystem::current_path());
  std::string climb;
  for (int i = 0; i < 2 * parts; ++i) climb += "../";
  // Without its root the folder's path can follow the climb, and resolves from the root to the
  // same place.
  const std::string inside = folder.path().relative_path().string();
  // In the second row the doubled slash, the dot, b with its way back and the last slash drop out,
  // leaving a/c.
  for (const auto& [given, taken] : {std::pair{climb + inside + "/deep/data", folder / "deep/data"},
                                     {folder.path().string() + "//a/./b/../c/", folder / "a/c"}}) {
    const CommandLine line = read("{}", {"--data", given, "--services", given + "/services"});
    EXPECT_FALSE(line.exitStatus) << complaint;
    EXPECT_EQ(line.options.dataFolder, taken) << given;
    EXPECT_EQ(line.options.servicesFolder, taken / "services") << given;
    EXPECT_NO_THROW(Store{line.options.dataFolder}) << given;
  }
}

// Both programs refuse a number that is malformed or out of its range, rather than run on a wrapped or clipped one.
TEST_F(CommandLineTest, ANumberOutOfRangeOrMalformedIsRefused) {
  using enum CommandLine::Program;
  // The rows lie outside the ranges or have a wrong form: 18446744073709551616 is 2 to the 64th,
  // one too many for 64 bits, and 199 and 8193 miss the size range by one. The C library's
  // strtoull would take " 3", "+3" and "-1", so a plain call to it would not pass.
  const struct {
    CommandLine::Program program;
    std::string flag, value, expected;
  } cases[] = {
      {Drive, "--seed", "-1", "from 0 to 18446744073709551615"},
      {Drive, "--seed", "99999999999999999999999", "from 0 to"},
      {Drive, "--seed", "18446744073709551616", "from 0 to"},
      {Drive, "--seed", "0x10", "from 0 to"},
      {Drive, "--seed", "1.5", "from 0 to"},
      {Drive, "--seed", "+3", "from 0 to"},
      {Drive, "--seed", " 3", "from 0 to"},
      {Drive, "--seed", "", "from 0 to"},
      {Drive, "--size", "199x720", "each from 200 to 8192"},
      {Drive, "--size", "1280x8193", "each from 200 to 8192"},
      {Drive, "--size", "99999999999x720", "each from 200 to 8192"},
      {Drive, "--size", "1280x-720", "each from 200 to 8192"},
      {Drive, "--size", "1280x+720", "each from 200 to 8192"},
      {Drive, "--size", "1280x720x2", "each from 200 to 8192"},
      {Game, "--size", "-1280x720", "each from 200 to 8192"},
      {Game, "--size", "1280x7200000000000000000000", "each from 200 to 8192"},
  };
  for (const auto& [program, flag, value, expected] : cases) {
    EXPECT_EQ(read("{}", {flag, value}, program).exitStatus, 2) << flag << " " << value;
    EXPECT_THAT(linesOf(complaint),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr(flag), testing::HasSubstr(expected))))
        << value;
  }
}

TEST_F(CommandLineTest, TakesEveryNumberWithinItsRange) {
  const CommandLine line = read("{}", {"--seed", "18446744073709551615", "--size", "200x8192"});
  EXPECT_FALSE(line.exitStatus) << complaint;
  // This is 2 to the 64th less one, the largest 64-bit value. The sizes take both ends of their
  // range, here and swapped below.
  EXPECT_EQ(line.options.seed, 18446744073709551615u);
  EXPECT_EQ(line.options.screenSize, (Vec2{200, 8192}));
  EXPECT_EQ(read("{}", {"--seed", "0"}).options.seed, 0u);
  EXPECT_FALSE(read("{}", {"--size", "8192x200"}, CommandLine::Program::Game).exitStatus) << complaint;
}

// Covers a bracketed IPv6 host with a port, versions of one and three parts, mail and store links,
// and an empty link, which is allowed.
TEST_F(CommandLineTest, TakesLinksHostsAndVersionsOfEveryRightForm) {
  const CommandLine line = read(R"({"host": "http://[::1]:8080/game", "appVersion": "2.10.3", "liveVersion": "3",
      "privacyPolicy": "https://example.com/privacy", "feedbackForm": "mailto:help@example.com",
      "socialPage": "http://example.com", "rateLink": "", "otherGameLink1": "store://other", "startScene": "Menu"})",
                                {"--data", folder / "new/data"});
  EXPECT_FALSE(line.exitStatus) << complaint;
  // The folder is not there beforehand, so reading the flag has to make it, parent included.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "new/data"));
}

TEST_F(CommandLineTest, AddressesAreRelativeToTheHostUnlessWhole) {
  const CommandLine line = read(R"({"host": "http://h/game/", "webTimeAddress": "https://time/"})");
  const Settings& chosen = line.options.settings;
  EXPECT_FALSE(line.exitStatus);
  // The host already ends in a slash, and the joined address must not get a second one.
  EXPECT_EQ(chosen.resolve(chosen.roomsAddress), "http://h/game/rooms");
  EXPECT_EQ(chosen.resolve(chosen.webTimeAddress), "https://time/");
}

}  // namespace
}  // namespace tessara
