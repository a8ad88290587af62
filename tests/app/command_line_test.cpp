#include "app/command_line.h"

#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "support/temp_folder.h"

namespace tessara {
namespace {

class CommandLineTest : public testing::Test {
 protected:
  CommandLine read(const std::string& settings, std::vector<std::string> words = {}) {
    writeFile(folder / "settings.json", settings);
    words.insert(words.begin(), {"drive", "--settings", folder / "settings.json"});
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    testing::internal::CaptureStderr();
    CommandLine line = readCommandLine(CommandLine::Program::Drive, countOf(arguments), arguments.data());
    complaint = testing::internal::GetCapturedStderr();
    return line;
  }

  TempFolder folder;
  std::string complaint;
};

TEST_F(CommandLineTest, ABadFlagOrSettingGivesOneLineThatNamesIt) {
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
      {"{}", {"--size", "wide"}, "--size"},
      {"{}", {"--clock", "noon"}, "--clock"},
      {"{}", {"--frobnicate"}, "--frobnicate"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(read(each.settings, each.flags).exitStatus, 2) << each.named;
    EXPECT_THAT(linesOf(complaint), testing::ElementsAre(testing::HasSubstr(each.named)));
  }
}

TEST_F(CommandLineTest, AddressesAreRelativeToTheHostUnlessWhole) {
  const CommandLine line = read(R"({"host": "http://h/game/", "webTimeAddress": "https://time/"})");
  const Settings& chosen = line.options.settings;
  EXPECT_FALSE(line.exitStatus);
  EXPECT_EQ(chosen.resolve(chosen.roomsAddress), "http://h/game/rooms");
  EXPECT_EQ(chosen.resolve(chosen.webTimeAddress), "https://time/");
}

}  // namespace
}  // namespace tessara
