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
      {R"({"host": "http://[::1"})", {}, "host"},
      {R"j({"privacyPolicy": "javascript:alert(1)"})j", {}, "privacyPolicy"},
      {R"({"otherGameLink2": "file:///etc/passwd"})", {}, "otherGameLink2"},
      {R"({"appVersion": "one"})", {}, "appVersion"},
      {R"({"liveVersion": "1..2"})", {}, "liveVersion"},
      {R"({"startScene": "Nowhere"})", {}, "startScene"},
      {"{}", {"--data", ""}, "--data"},
      {"{}", {"--data", "/dev/null"}, "--data"},
      {"{}", {"--size", "wide"}, "--size"},
      {"{}", {"--clock", "noon"}, "--clock"},
      {"{}", {"--frobnicate"}, "--frobnicate"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(read(each.settings, each.flags).exitStatus, 2) << each.named;
    EXPECT_THAT(linesOf(complaint), testing::ElementsAre(testing::HasSubstr(each.named)));
  }
}

TEST_F(CommandLineTest, TakesLinksHostsAndVersionsOfEveryRightForm) {
  const CommandLine line = read(R"({"host": "http://[::1]:8080/game", "appVersion": "2.10.3", "liveVersion": "3",
      "privacyPolicy": "https://example.com/privacy", "feedbackForm": "mailto:help@example.com",
      "socialPage": "http://example.com", "rateLink": "", "otherGameLink1": "store://other", "startScene": "Menu"})",
                                {"--data", folder / "new/data"});
  EXPECT_FALSE(line.exitStatus) << complaint;
  EXPECT_TRUE(std::filesystem::is_directory(folder / "new/data"));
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
