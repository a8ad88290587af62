/*
 * Drives a whole game through downloading, caching, opening and expiring a room, and reads the
 * result from texts on the screen, scenes, stored values and files in the data folder. The fixture
 * puts its own handler before the game's local host, so a test can answer for story5 itself
 * through served, or leave the host to answer and ask it to drop, stall or trickle. What a test
 * arms, such as served, the host's behaviour or the storage state, has to be in place before the
 * press that uses it. Relaunching or killing the game between steps leaves what is on disk as the
 * link between the two runs. The last test fetches over a real web server on loopback instead.
 */
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <csignal>
#include "content/asset_bundle_gui.h"
#include "content/asset_bundle_manager.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/io/bundle.h"
#include "engine/media/pictures.h"
#include "engine/prelude.h"
#include "rooms/format/room_file.h"
#include "rooms/format/story_catalogue.h"
#include "rooms/room/room_scene.h"
#include "rooms/stories/story_content.h"
#include "support/menu_test.h"
#include "support/zip_of.h"

namespace tessara {

namespace {

constexpr const char* kFailed = "could not be downloaded";
constexpr const char* kDamaged = "arrived damaged";
constexpr const char* kNoSpace = "not enough space";

// The fifth story is the first that is not built in.
class RoomDownloadTest : public MenuTest {
 protected:
  // The old handler is copied into host before the new one replaces it, so other requests still
  // reach it. The lambda looks at served on each request, which lets a test change the answer
  // between two presses.
  RoomDownloadTest() {
    game.app.network.localHandler = [this, host = game.app.network.localHandler](const std::string& target) {
      return served && target.ends_with("/story5") ? *served : host(target);
    };
  }

  static bool cached() { return AssetBundleGUI::instance->IsAssetBundleDownloaded("Story5"); }
  void waitForText(const std::string& text, double limit = 2) {
    game.waitUntil([&] { return game.hasText(text); }, text, limit);
  }

  // Leaves a freshly started game with the room on disk, so whatever opens next cannot come from
  // the first run's memory. The card then offers Play instead of Download.
  void downloadAndRelaunch() {
    openStories(4);
    game.press("Download");
    game.waitForScene("Story5");
    game.relaunch();
  }

  // While it is empty, requests for the room go to the host, and reset() returns to that.
  std::optional<WebResponse> served;  // in place of the host's room; one without a status never arrives
};

TEST_F(RoomDownloadTest, ARoomOpensAgainOfflineAfterARestart) {
  downloadAndRelaunch();
  game.network(false);
  game.press("Play");
  game.waitForScene("Story5");
  // The check comes two seconds after the scene is up, so a download begun late would be seen too.
  game.wait(2);
  EXPECT_FALSE(AssetBundleGUI::instance->downloadingInProgress);
}

TEST_F(RoomDownloadTest, ABadBundleFailsAndAGoodOneStillWorks) {
  const std::string good = readFile(bakedFolder() / "host/rooms/story5").value();
  const std::string room = readFile(bakedFolder() / "staging/rooms/story5/rooms/Story5.json").value();
  std::string flipped = good;
  // One bit changes and the length stays the same, so a check of the size alone would let it
  // through.
  flipped[good.size() / 2] ^= 1;
  std::map<std::string, std::string> entries;
  const auto sound = Bundle::open(good);
  for (const std::string& name : sound->names()) entries[name] = sound->read(name).value();
  const std::string picture = "pictures/rooms/Story5/Room5_Chandelier_0.png";
  ASSERT_TRUE(entries.contains(picture));
  // The explicit length of 29 keeps the zero bytes. Built from the literal alone, the string would
  // end at the first of them, after 8 bytes. The entry keeps its name, so the bundle still lists
  // the picture that the room asks for.
  entries[picture] = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29);
  const std::map<std::string, std::string> bad = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"bit-flipped", flipped},
      {"escaping", zipOf({{"rooms/Story5.json", room}, {"../../escaped", "x"}})},
      {"oversized", zipOf({{"rooms/Story5.json", room}, {"huge", std::string(80 << 20, 'x')}})},
      {"unsound room", zipOf({{"rooms/Story5.json", "{}"}})},
      {"a picture of 60000 by 60000", zipOf(entries)}};
  openStories(4);
  for (const auto& [fault, bytes] : bad) {
    SCOPED_TRACE(fault);
    // Each body arrives with status 200, so the transfer itself succeeds and the refusal has to
    // come from looking at the contents. That is why the notice must be the one for damage and not
    // the one for a failed download.
    served = {.status = 200, .body = bytes};
    game.press("Download");
    waitForText(kDamaged);
    EXPECT_FALSE(game.hasText(kFailed));
    EXPECT_FALSE(cached());
    game.press("OK");
  }
  served.reset();
  // The drop is used up by the next request. The first press therefore fails in transit, with the
  // other notice, and the second gets the good room, which shows that the refused bundles left
  // nothing behind to hinder it.
  game.host("drop", "rooms/story5");
  game.press("Download");
  waitForText(kFailed, 3);
  EXPECT_FALSE(game.hasText(kDamaged));
  game.press("OK");
  game.press("Download");
  game.waitForScene("Story5");
  game.wait(1);
  EXPECT_THAT(screenProblems(), testing::IsEmpty());
}

TEST_F(RoomDownloadTest, AStallIsRestartedOnceAndThenReportedByTheCard) {
  served = WebResponse{};
  openStories(4);
  game.press("Download");
  // Fifteen seconds lie between the restart at ten and the end at twenty, so the card still shows
  // its progress while the stored switch is already 1.
  game.wait(15);
  EXPECT_TRUE(game.hasText("0 KB / 5 MB"));
  EXPECT_EQ(game.getInt("UseAmazonLinkStory5"), 1);
  // Six more seconds reach to 21, just past the second stall's end.
  waitForText(kFailed, 6);
  game.press("OK");
  game.waitForButton("Download");
}

TEST_F(RoomDownloadTest, AStalledHostIsLeftAtTenSecondsAndGivenUpAtTwenty) {
  openStories(4);
  // Two stalls are for the first press, its start and its restart, and the third is for the press
  // after the notice.
  for (int stalls = 0; stalls < 3; ++stalls) game.host("stall", "rooms/story5");
  game.press("Download");
  // The waits close in on both limits: 9.9 seconds is before the switch and 10.1 after it, then
  // 19.8 is before the notice, which has to come by 20.3.
  game.wait(9.9);
  EXPECT_EQ(game.getInt("UseAmazonLinkStory5"), 0);
  game.wait(0.2);
  EXPECT_EQ(game.getInt("UseAmazonLinkStory5"), 1);
  EXPECT_TRUE(AssetBundleGUI::instance->downloadingInProgress) << "restarted";
  game.wait(9.7);
  EXPECT_FALSE(game.hasText(kFailed));
  waitForText(kFailed, 0.5);
  game.press("OK");

  // Once it has switched address, the room's first stall is its last.
  game.press("Download");
  game.wait(9.9);
  EXPECT_FALSE(game.hasText(kFailed));
  waitForText(kFailed, 0.5);
  game.press("OK");
}

TEST_F(RoomDownloadTest, ATrickleShowsItsProgressAndIsNoStall) {
  openStories(4);
  game.host("trickle", "rooms/story5");
  game.press("Download");
  // Sixteen seconds is past the limit at which a stalled request is restarted, and the later check
  // at twenty is where one would be given up. Bytes that keep coming must hold off both, however
  // slow the whole download is.
  game.wait(16);
  EXPECT_TRUE(game.hasText("1024 KB / 5 MB"));
  game.wait(4);
  // The pace is 1024 KB in 16 seconds, or 64 KB a second, so 20 seconds bring 1280 KB, shown as
  // 1.28 MB.
  EXPECT_TRUE(game.hasText("1.28 MB / 5 MB"));
  EXPECT_EQ(game.getInt("UseAmazonLinkStory5"), 0);
  // At that pace the 5 MB on the card take close to 80 seconds, of which 20 have gone, hence the
  // long limit.
  game.waitForScene("Story5", 60);
}

TEST_F(RoomDownloadTest, OtherRoomsWaitForADownloadAndClosingTheListCancelsIt) {
  // An answer without a status keeps the download under way for as long as the test needs it.
  served = WebResponse{};
  openStories(4);
  for (const char* name : {"Download", "Story4", "Enter"}) game.press(name);
  waitForText("already downloading");
  for (const char* name : {"OK", "Close", "Play"}) game.press(name);
  // Play opens the list again, and the card must offer a new download at once instead of the
  // progress of the cancelled one.
  game.waitForButton("Download", 1);
  EXPECT_FALSE(AssetBundleGUI::instance->downloadingInProgress);
}

TEST_F(RoomDownloadTest, NoSpaceAndNoNetworkEachHaveTheirNotice) {
  openStories(4);
  game.next("storage", "full");
  game.press("Download");
  waitForText(kNoSpace);
  game.press("OK");
  game.network(false);
  game.press("Download");
  waitForText(kFailed);
}

TEST_F(RoomDownloadTest, ACachedRoomThatCannotBeOpenedGivesTheControlsBack) {
  downloadAndRelaunch();
  game.next("storage", "low");
  game.press("Play");
  waitForText(kNoSpace);
  game.press("OK");

  // Cutting the stored file to 100 bytes spoils the copy while leaving it in its place. With the
  // network off it cannot be replaced, so opening it has to end in the notice and then in a card
  // that offers the download.
  for (const auto& file : std::filesystem::recursive_directory_iterator(engine().dataFolder()))
    if (file.path().parent_path().filename() == "story5") std::filesystem::resize_file(file, 100);
  game.network(false);
  game.press("Enter");
  waitForText(kFailed);
  game.press("OK");
  game.waitForButton("Download");
}

// A cache entry is whole, but it was once kept whatever it held, and the room was drawn without its pictures or not at
// all.
TEST_F(RoomDownloadTest, ACachedRoomThatFallsShortOfItsRoomIsDroppedAndDownloadedAgain) {
  const std::string good = readFile(bakedFolder() / "host/rooms/story5").value();
  std::map<std::string, std::string> entries;
  const auto sound = Bundle::open(good);
  for (const std::string& name : sound->names()) entries[name] = sound->read(name).value();
  const std::string piano = "pictures/rooms/Story5/Room5_Piano_0";
  ASSERT_TRUE(entries.contains(piano + ".png"));
  // Builds a bundle from a copy of the good entries, so the cases do not affect each other. A
  // change without a value removes the entry, and one with a value replaces its bytes: {} drops
  // the file, while "{}" keeps it with an empty JSON object inside.
  const auto changed = [&](const std::map<std::string, std::optional<std::string>>& changes) {
    auto copy = entries;
    for (const auto& [name, bytes] : changes) bytes ? void(copy[name] = *bytes) : void(copy.erase(name));
    return zipOf(copy);
  };
  const std::map<std::string, std::string> cases = {
      {"a picture missing", changed({{piano + ".json", {}}, {piano + ".png", {}}})},
      {"a picture without its pixels", changed({{piano + ".png", {}}})},
      {"a picture whose facts are unreadable", changed({{piano + ".json", "{}"}})},
      {"the room's file missing", changed({{"rooms/Story5.json", {}}})},
      {"another room's files", readFile(bakedFolder() / "host/rooms/story6").value()},
  };
  downloadAndRelaunch();
  std::filesystem::path entry;
  for (const auto& file : std::filesystem::recursive_directory_iterator(engine().dataFolder()))
    if (file.path().parent_path().filename() == "story5") entry = file.path();
  ASSERT_FALSE(entry.empty());
  for (const auto& [fault, bytes] : cases) {
    SCOPED_TRACE(fault);
    // The file is swapped while the game is down, so the new run meets it as its cached room from
    // the start.
    game.kill();
    writeFile(entry, bytes);
    game.launch();
    game.press("Play");
    // Reaching the scene would not tell a fresh download from the cached copy being opened, but
    // the panel does.
    game.waitUntil([] { return AssetBundleGUI::instance->mainDownloadPanel->activeSelf(); }, "the download's panel");
    game.waitForScene("Story5");
    game.wait(1);
    EXPECT_THAT(screenProblems(), testing::IsEmpty());
    // The replacement must be byte for byte what the host serves, at the same path. The next case
    // then starts from a good entry again.
    EXPECT_EQ(readFile(entry), good);
  }
}

// What stood where the cache keeps the room made every download of it fail to be stored, and the player was told to
// check the connection.
TEST_F(RoomDownloadTest, WhatStandsWhereTheRoomIsKeptIsClearedAndAFullDiskSaysSo) {
  namespace fs = std::filesystem;
  const fs::path bundles = game.app.options.dataFolder / "bundles", entry = bundles / "story5/1.zip",
                 draft = draftOf(entry);
  // Changes the disk between two runs, then opens the story list. If the room counts as cached,
  // the same press on Play goes on to open it.
  const auto openCard = [&](const std::function<void()>& place) {
    game.kill();
    place();
    game.launch();
    game.press("Play");
    game.wait(0.6);
  };
  openStories(4);
  const std::map<std::string, std::function<void()>> inTheWay = {
      {"a file for the cache", [&] { writeFile(bundles, "x"); }},
      {"a file for the room's folder", [&] { writeFile(bundles / "story5", "x"); }},
      {"a folder for the room", [&] { writeFile(entry / "inside", "x"); }},
  };
  for (const auto& [what, place] : inTheWay) {
    SCOPED_TRACE(what);
    openCard([&] {
      // The case before has left a complete room here. It has to go first, or a plain file could
      // not take the folder's place and the room would already be cached.
      removePath(bundles);
      place();
    });
    game.press("Download");
    game.waitForScene("Story5");
    EXPECT_TRUE(cached());
  }

  // Play opens the cached room, and the card downloads one that is not cached.
  for (const bool fromCache : {true, false}) {
    SCOPED_TRACE(fromCache ? "a cached copy gone bad" : "a download");
    openCard([&] {
      // The first round spoils the copy that the loop above stored last, and the second takes it
      // away so that the card offers Download.
      fromCache ? fs::resize_file(entry, 100) : void(removePath(entry));
      // Writes to /dev/full fail as they do on a full disk, and the link leads the draft's bytes
      // there. Creating a link throws if its path is taken, so the second round also needs the
      // first to have left no draft behind.
      fs::create_symlink("/dev/full", draft);
    });
    if (!fromCache) game.press("Download");
    waitForText(kNoSpace);
    EXPECT_FALSE(game.hasText(kFailed));
    game.press("OK");
  }
  game.press("Download");
  game.waitForScene("Story5");  // once the disk takes it
}

// The check must take every room as it is published, and look at every picture that the room brings.
TEST_F(RoomDownloadTest, EveryPublishedRoomPassesItsCheckWhichLooksAtAllItsPictures) {
  openMenu();
  for (const StoryCard& story : readStoryCatalogue(*readFile(bakedFolder() / "game/rooms/stories.json"))) {
    if (story.builtIn) continue;
    SCOPED_TRACE(story.sceneName);
    const auto bundle = Bundle::open(readFile(bakedFolder() / "host/rooms" / toLower(story.sceneName)).value());
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(holdsSoundRoom(*bundle, story.sceneName));
    // The names come from the room's own file, and each picture packed in the bundle must be among
    // them. A picture that the room does not name would escape the check.
    const std::vector<std::string> named = picturesOf(*readRoomFile(*bundle->read(roomResource(story.sceneName))));
    const std::string folder = "pictures/", type = ".png";
    for (const std::string& entry : bundle->names())
      if (entry.starts_with(folder) && entry.ends_with(type))
        EXPECT_THAT(named, testing::Contains(entry.substr(folder.size(), entry.size() - folder.size() - type.size())));
  }
}

TEST_F(RoomDownloadTest, ARoomExpiresAfterAWeekUnlessItIsBeingWorkedOn) {
  downloadAndRelaunch();
  // The days add up over the launches: 6, then 7, then still 7. The room stays on the seventh day
  // while it is the active one, and goes at the same age as soon as another is.
  const struct {
    int daysLater;
    const char* active;
    bool kept;
  } launches[] = {{6, "Story6", true}, {1, "Story5", true}, {0, "Story6", false}};
  for (const auto& each : launches) {
    game.kill();
    // These values are stored while the game is down, because the sweep runs as part of the next
    // start.
    game.set("ActiveStorySceneName", each.active);
    game.set("LastWorkingRoom", 6);
    game.background(each.daysLater * 86400);
    game.launch();
    game.wait(0.5);
    EXPECT_EQ(cached(), each.kept) << each.daysLater << " " << each.active;
  }
}

// A room whose stored date is no day of the calendar once ended the sweep, and every room after it stayed for good.
TEST_F(RoomDownloadTest, ARoomWithADateNoCalendarHasIsLeftAndTheSweepGoesOn) {
  const std::filesystem::path bundles = game.app.options.dataFolder / "bundles";
  // Plain text is enough as contents, since the test asks whether the files are kept and does not
  // open a room.
  for (const char* room : {"story5", "story6"}) writeFile(bundles / room / "1.zip", "a room");
  // Day 31 of month 2 does not exist, which makes the Story5 date unusable. Story6 gets a year
  // long past, so a sweep that reaches it must remove it.
  for (const auto& [key, value] : {std::pair{"Story5lastDate", 31}, {"Story5lastMonth", 2}, {"Story6lastYear", 2020}})
    game.set(key, value);
  openMenu();
  EXPECT_TRUE(cached());
  EXPECT_FALSE(AssetBundleGUI::instance->IsAssetBundleDownloaded("Story6"));
}

TEST_F(RoomDownloadTest, TheCommonBundleFillsThePortraits) {
  openMenu();
  AssetBundleManager::instance->LoadCommon();
  game.wait(0.5);
  EXPECT_TRUE(pictures().info(CommonAssets::instance->kimAnnoyed));
  EXPECT_TRUE(pictures().info(CommonAssets::instance->aaronAngry));
}

// A kilobyte is 1024 bytes here, but a megabyte is 1000 of those kilobytes. So 5242880 bytes are
// 5120 KB, shown as 5.12 MB, and 2048000 bytes are 2000 KB, shown as 2 MB without decimals.
TEST(DownloadedSize, IsWholeKilobytesUpToAMegabyte) {
  EXPECT_EQ(downloadedSizeText(1048576), "1024 KB");
  EXPECT_EQ(downloadedSizeText(5242880), "5.12 MB");
  EXPECT_EQ(downloadedSizeText(2048000), "2 MB");
}

// Serves the baked host folder on loopback for as long as it lives.
class Nginx {
 public:
  Nginx() : port_(freePort()) {
    const std::string configuration = folder_ / "nginx.conf";
    std::string temporaries;
    // Paths built into the server may not be writable for the user who runs the tests, so each
    // kind of temporary file is sent to a folder under the prefix.
    for (const char* kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
      temporaries += fmt::format("{}_temp_path temp; ", kind);
    writeFile(configuration,
              fmt::format("daemon off; master_process off; pid pid; events {{}}\n"
                          "http {{ access_log off; {} server {{ listen 127.0.0.1:{}; root \"{}\"; }} }}\n",
                          temporaries, port_, (bakedFolder() / "host").string()));
    const std::string prefix = folder_ / "";
    // The array holds bare pointers into prefix and configuration, so both strings have to live
    // until the spawn.
    const char* arguments[] = {"nginx", "-e", "stderr", "-p", prefix.c_str(), "-c", configuration.c_str(), nullptr};
    // The second name is for systems where the program's folder is not on an ordinary user's PATH.
    for (const char* program : {"nginx", "/usr/sbin/nginx"})
      if (!started_)
        started_ = posix_spawnp(&process_, program, nullptr, nullptr, const_cast<char**>(arguments), environ) == 0;
    // The server writes its pid file once it has opened its port, so the file's arrival means that
    // requests can be made. The wait is at most 500 times 10 ms, or 5 seconds.
    for (int tries = 0; started_ && tries < 500 && !fileExists(folder_ / "pid"); ++tries) usleep(10'000);
  }

  ~Nginx() {
    // process_ is 0 if nothing was started, and kill with 0 would signal the whole process group,
    // the test run included.
    if (!started_) return;
    kill(process_, SIGTERM);
    // Waiting reaps the child, and keeps folder_ in place until the server has ended, as members
    // are destroyed after this body.
    waitpid(process_, nullptr, 0);
  }

  bool started() const { return started_; }
  std::string address() const { return fmt::format("http://127.0.0.1:{}", port_); }

 private:
  static int freePort() {
    // The port is left at zero, which makes bind choose a free one, and getsockname then reads the
    // choice back into place.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (bind(probe, reinterpret_cast<sockaddr*>(&place), size) == 0)
      getsockname(probe, reinterpret_cast<sockaddr*>(&place), &size);
    close(probe);
    return ntohs(place.sin_port);
  }

  TempFolder folder_;
  int port_;
  pid_t process_ = 0;
  bool started_ = false;
};

TEST_F(RoomDownloadTest, AStaticWebServerCanStandForTheLocalHost) {
  // Declared before the device, the server is destroyed after it and can answer for the device's
  // whole life.
  const Nginx server;
  if (!server.started()) GTEST_SKIP() << "nginx is not installed";
  Driver device({.settings = {.host = server.address()}});
  makeReturningPlayer(device, 4);
  device.launch();
  device.press("Play");
  device.press("Download");
  device.waitForScene("Story5");
  EXPECT_EQ(device.getInt("GameLanguageBundleCached1.0.0"), 1);
}

}  // namespace

}  // namespace tessara
