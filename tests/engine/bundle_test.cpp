/*
 * Tests the way downloaded and built-in content reaches the game: picture headers are probed
 * before decoding, zip bundles are fetched, checked and cached, and resources and texts are looked
 * up with downloaded ones over built-in ones. Bundle tests run on a faked network that answers
 * with whatever `served` holds, and they drive each request by asking whether it is done and
 * polling the web in turn. Files live in temporary folders, so a test can damage, block or inspect
 * the cache directly. The text tests then layer a bundle and a sheet over two small built-in
 * languages.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/strings.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/localisation.h"
#include "engine/io/resources.h"
#include "engine/io/store.h"
#include "engine/media/bitmap.h"
#include "engine/media/picture_header.h"
#include "engine/media/pictures.h"
#include "support/zip_of.h"

namespace tessara {
namespace {

// The signature and the header chunk of a PNG, which is all that a probe reads.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
  // The explicit length keeps the zero bytes, at the first of which a plain literal would end.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Big-endian, as PNG has it: 4096 is appended as the bytes 00 00 10 00.
  for (const std::uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xff);
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST(PictureHeaders, GiveTheSizeWithoutDecodingAndRefuseWhatCannotBeDrawn) {
  const std::string real = Bitmap(3, 2).toPng();
  // The literal is split before "ab" because both letters are hex digits and would be read into
  // the \x04 escape. The probe has to step over that first segment to reach the frame header,
  // where JPEG puts height before width: 01 20 is 288 and 02 80 is 640. The cut to 12 bytes in the
  // table ends just before them.
  const std::string jpeg(
      "\xff\xd8\xff\xe0\0\x04"
      "ab\xff\xc0\0\x11\x08\x01\x20\x02\x80\x03",
      18);
  // Having a size and being drawable are separate answers: 60000x60000 and 0x10 are read but
  // refused, while a side of 0x80000000, beyond a signed int, gives no size at all. The real PNG
  // cut to 20 bytes has its width but not its height.
  const struct {
    std::string bytes;
    std::optional<std::pair<int, int>> size;
    bool drawable;
  } cases[] = {{real, {{3, 2}}, true},
               {pngHeader(4096, 1), {{4096, 1}}, true},
               {pngHeader(60000, 60000), {{60000, 60000}}, false},
               {pngHeader(0, 10), {{0, 10}}, false},
               {pngHeader(0x80000000, 1), {}, false},
               {real.substr(0, 20), {}, false},
               {jpeg, {{640, 288}}, true},
               {jpeg.substr(0, 12), {}, false},
               {"GIF89a", {}, false},
               {"", {}, false}};
  for (const auto& each : cases) {
    const auto size = pictureSizeOf(each.bytes);
    EXPECT_EQ(size ? std::optional(std::pair{size->width, size->height}) : std::nullopt, each.size) << each.bytes;
    EXPECT_EQ(hasDrawableHeader(each.bytes), each.drawable) << each.bytes;
  }
  EXPECT_TRUE(isPictureName("a/b.JPEG") && isPictureName("x.png") && !isPictureName("png") && !isPictureName("a.json"));
}

TEST(Pictures, OneWhoseHeaderCannotBeDecodedIsNotDrawable) {
  const TempFolder folder;
  const std::string facts = R"({"size":[3,2],"trim":[0,0,3,2]})";
  // All three get their facts, but "bare" gets no picture file, and "absent" has neither.
  for (const char* name : {"fine", "huge", "bare"})
    writeFile(folder / "pictures" / (std::string(name) + ".json"), facts);
  writeFile(folder / "pictures/fine.png", Bitmap(3, 2).toPng());
  writeFile(folder / "pictures/huge.png", pngHeader(60000, 60000));
  const Resources resources(folder.path());
  Pictures pictures(resources);
  EXPECT_TRUE(pictures.drawable("fine"));
  for (const char* name : {"huge", "bare", "absent"}) EXPECT_FALSE(pictures.drawable(name)) << name;
  // Facts are still given for a picture that is not drawable, so having info is no proof that it
  // can be drawn.
  EXPECT_TRUE(pictures.info("huge"));
}

class BundleCacheTest : public testing::Test {
 protected:
  // Runs an order to its end, whether that is success or failure, and checks that exactly one of a
  // bundle and an error comes out. A request that needs more than eight rounds fails the test.
  BundleRequest fetch(BundleOrder order = {kAddress, "1"}) {
    BundleRequest request = cache.request(std::move(order));
    // As in the engine's frames: a look, then a poll of the web. The checks take a few more.
    for (int frame = 0; frame < 8 && !request.done(); ++frame) web.poll(0);
    EXPECT_TRUE(request.done());
    EXPECT_EQ(request.progress(), 1);
    EXPECT_EQ(request.error().empty(), request.bundle() != nullptr);
    return request;
  }

  static constexpr const char* kAddress = "http://host.invalid/rooms/story5";
  const std::string sound = zipOf({{"rooms/Story5.json", "a fine room"}});
  std::string served = sound;
  TempFolder data;
  // The answer is read from `served` at each request, so a test changes the next download by
  // assigning to it. Members are built in the order declared: the web needs the network, and the
  // cache needs both the folder and the web.
  Network network{true, [this](const std::string&) { return WebResponse{200, served}; }, "http://host.invalid"};
  Web web{network};
  BundleCache cache{data / "bundles", web};
};

TEST_F(BundleCacheTest, ServesACachedVersionOfflineAndNoOther) {
  ASSERT_TRUE(fetch({kAddress, "1", crcOf(sound)}).bundle());
  network.online = false;
  EXPECT_EQ(fetch().bundle()->read("rooms/Story5.json"), "a fine room");
  EXPECT_FALSE(fetch({kAddress, "2"}).bundle());
  EXPECT_THAT(cache.versionsOf("story5"), testing::ElementsAre("1"));
  cache.removeAllVersions("story5");
  EXPECT_FALSE(fetch().bundle());
}

TEST_F(BundleCacheTest, ABadDownloadLeavesNoTraceAndALaterGoodOneWorks) {
  // "fime" is as long as "fine", so the zip's layout still holds and only the content no longer
  // fits its checksum. The two outside paths are well-formed zips, refused for where their entries
  // would go.
  const std::map<std::string, std::string> cases = {
      {"empty", ""},
      {"a web page", "<html>Log in to use this network</html>"},
      {"truncated", sound.substr(0, sound.size() - 9)},
      {"bit-flipped", replaceAll(sound, "fine", "fime")},
      {"climbing out", zipOf({{"../outside", "x"}})},
      {"absolute", zipOf({{"/outside", "x"}})},
      {"oversized", zipOf({{"huge", std::string(33 << 20, 'x')}})},
      {"a picture too large to decode", zipOf({{"pictures/huge.png", pngHeader(60000, 60000)}})},
      {"a picture that is no picture", zipOf({{"pictures/text.PNG", "just text"}})},
  };
  for (const auto& [what, bytes] : cases) {
    served = bytes;
    const BundleRequest request = fetch();
    EXPECT_FALSE(request.bundle()) << what;
    EXPECT_TRUE(request.damaged()) << what;
  }
  network.online = false;
  // With no network and nothing cached the fetch fails too, but that must not be reported as
  // damage.
  EXPECT_FALSE(fetch().damaged());
  network.online = true;
  served = sound;
  // Good bytes are refused here for other reasons: a checksum one off, the order's own check, and
  // a version that would climb out of the cache's folder.
  EXPECT_FALSE(fetch({kAddress, "1", crcOf(sound) + 1}).bundle());
  EXPECT_FALSE(fetch({kAddress, "1", 0, [](const Bundle&) { return false; }}).bundle());
  fetch({kAddress, "../../version"});
  // Not even the cache's own folder may be left behind by the failures.
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
  EXPECT_TRUE(fetch().bundle());
}

// The bundle is opened from the downloaded bytes and stored from the bundle, so the download gives its bytes up.
TEST_F(BundleCacheTest, ADownloadGivenToItsBundleStillCountsAndIsStoredWhole) {
  const BundleRequest request = fetch();
  EXPECT_EQ(request.bytesDownloaded(), sound.size());
  EXPECT_EQ(readFile(data / "bundles/story5/1.zip"), sound);
}

TEST_F(BundleCacheTest, DownloadsAgainOverAnEntryThatWentBad) {
  const std::filesystem::path entry = data / "bundles/story5/1.zip";
  fetch();
  writeFile(entry, "rot");
  EXPECT_TRUE(fetch().bundle());
  EXPECT_EQ(readFile(entry), sound);
  // Larger than any download, and sparse: reading it whole once took all the memory there was.
  std::filesystem::resize_file(entry, std::uintmax_t{64} << 30);
  EXPECT_TRUE(fetch().bundle());
  EXPECT_EQ(readFile(entry), sound);
}

// What stood where an entry goes made every download of it fail to be stored, which the player was told was the
// network.
TEST_F(BundleCacheTest, WhatStandsWhereAnEntryGoesIsClearedAndOnlyAFullDiskFails) {
  namespace fs = std::filesystem;
  const fs::path bundles = data / "bundles", entry = bundles / "story5/1.zip";
  const std::map<std::string, std::function<void()>> inTheWay = {
      {"a file for the cache's folder", [&] { writeFile(bundles, "x"); }},
      {"a file for the bundle's folder", [&] { writeFile(bundles / "story5", "x"); }},
      {"a folder for the entry", [&] { writeFile(entry / "inside", "x"); }},
      {"a folder for the entry's draft", [&] { writeFile(draftOf(entry) / "inside", "x"); }},
      {"a link to nowhere for the bundle's folder",
       [&] {
         fs::create_directories(bundles);
         fs::create_symlink(data / "nowhere", bundles / "story5");
       }},
  };
  for (const auto& [what, place] : inTheWay) {
    SCOPED_TRACE(what);
    // Each obstacle starts from no cache at all; otherwise the entry stored in the round before
    // would be served, or would stand in the way itself.
    removePath(bundles);
    place();
    EXPECT_THAT(cache.versionsOf("story5"), testing::IsEmpty());
    const BundleRequest request = fetch();
    EXPECT_TRUE(request.bundle());
    EXPECT_EQ(readFile(entry), sound);
  }
  removePath(bundles);
  fs::create_directories(entry.parent_path());
  // Linux's /dev/full refuses every write as a full disk does, so a draft that links to it makes
  // storing fail though the download is good. Nothing below removes the link, yet the next fetch
  // must succeed.
  fs::create_symlink("/dev/full", draftOf(entry));
  const BundleRequest full = fetch();
  EXPECT_FALSE(full.bundle());
  EXPECT_TRUE(full.unstored());
  EXPECT_FALSE(full.damaged());
  EXPECT_FALSE(cache.isCached(kAddress, "1"));
  EXPECT_FALSE(fetch().unstored()) << "once there is room";
  EXPECT_TRUE(cache.isCached(kAddress, "1"));
}

TEST_F(BundleCacheTest, ALongCheckIsSpreadOverCallsAndCachesOnlyWhenEveryPartPasses) {
  // The failing round comes first, since it leaves nothing cached. After a passing one, version 1
  // would already be there and the checks below would fail.
  for (const bool lastPasses : {false, true}) {
    int calls = 0;
    std::vector<int> callOfPart;
    // Each outlasts the work allowed in one call.
    const auto slowPart = [&](bool passes) {
      // `passes` is copied because the part runs after slowPart has returned, when its parameter
      // is gone; the counters outlive the request and are taken by reference.
      return [&, passes] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        callOfPart.push_back(calls);
        return passes;
      };
    };
    BundleRequest request =
        cache.request({kAddress, "1", 0, ContentCheck([&](const Bundle&) {
                         return ContentCheck::Parts{slowPart(true), slowPart(true), slowPart(lastPasses)};
                       })});
    web.poll(0);
    // One poll brings the download, and from then on each done() moves the check along. `calls`
    // counts those that returned false, so parts run by successive calls record successive
    // numbers, such as 1, 2 and 3.
    for (; calls < 20 && !request.done(); ++calls) EXPECT_FALSE(cache.isCached(kAddress, "1"));
    ASSERT_EQ(callOfPart.size(), 3);
    EXPECT_EQ(callOfPart[1], callOfPart[0] + 1);
    EXPECT_EQ(callOfPart[2], callOfPart[1] + 1);
    EXPECT_EQ(request.bundle() != nullptr, lastPasses);
    EXPECT_EQ(cache.isCached(kAddress, "1"), lastPasses);
  }
}

TEST(Resources, ABundleCoversTheBuiltInOnesWhileItIsHeld) {
  const TempFolder folder;
  writeFile(folder / "game/table", "built in");
  writeFile(folder / "secret", "secret");
  Resources resources(folder / "game");
  auto bundle = Bundle::open(zipOf({{"table", "downloaded"}}));
  resources.mount(bundle);
  EXPECT_EQ(resources.read("table"), "downloaded");
  // Mounting does not keep the bundle alive: once its holder lets go, the built-in table shows
  // again.
  bundle.reset();
  EXPECT_EQ(resources.read("table"), "built in");
  // The file exists just outside the root, so it is the path that is refused, not a missing file.
  EXPECT_FALSE(resources.read("../secret"));
}

class LocalisationTest : public testing::Test {
 protected:
  LocalisationTest() {
    writeFile(folder / "text/en.json", R"({"play": "Play", "shop": "Shop"})");
    // The empty German "shop" counts as untranslated, which is what makes lookups fall back to
    // English.
    writeFile(folder / "text/de.json", R"({"play": "Spielen", "shop": ""})");
  }

  TempFolder folder;
  Store store{folder / "data"};
  Resources resources{folder.path()};
};

TEST_F(LocalisationTest, FallsBackToEnglishAndRemembersTheLanguage) {
  Localisation texts(store, resources);
  const Object listener;
  int changes = 0;
  texts.changed.add(&listener, [&] { ++changes; });
  EXPECT_TRUE(texts.setLanguage("German"));
  EXPECT_FALSE(texts.setLanguage("Elvish"));
  // Only the accepted language notifies; the refused one leaves German in place.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(texts.translate("shop"), "Shop");
  EXPECT_FALSE(texts.hasTerm("absent"));
  // A second instance on the same store starts in German, so the choice was stored and not just
  // held in memory.
  EXPECT_EQ(Localisation(store, resources).translate("play"), "Spielen");
}

TEST_F(LocalisationTest, TakesABundleAndThenASheetOverTheBuiltInTexts) {
  Localisation texts(store, resources);
  EXPECT_FALSE(texts.install(Bundle::open(zipOf({{"text/en.json", "not JSON"}}))));
  ASSERT_TRUE(texts.install(Bundle::open(zipOf({{"text/en.json", R"({"play": "Go"})"}}))));
  EXPECT_EQ(texts.translate("play"), "Go");
  EXPECT_EQ(texts.translate("shop"), "Shop");

  // The quoted cell holds doubled quotes, a comma and a line break, none of which may end it. Rows
  // end in both \r\n and \n.
  EXPECT_EQ(texts.importCsv("Key,Type,English,German\r\nplay,Text,\"Say \"\"go\"\",\nnow\"\r\nshop,,,Laden\n"), 2);
  EXPECT_EQ(texts.translate("play"), "Say \"go\",\nnow");
  texts.setLanguage("German");
  // The sheet's row for "play" has no German cell, and the built-in German goes before the sheet's
  // English.
  EXPECT_EQ(texts.translate("play"), "Spielen");
  EXPECT_EQ(texts.translate("shop"), "Laden");
}

TEST_F(LocalisationTest, ANewBundleReplacesAllOfTheOldOne) {
  Localisation texts(store, resources);
  texts.setLanguage("German");
  ASSERT_TRUE(texts.install(
      Bundle::open(zipOf({{"text/en.json", R"({"play": "Go"})"}, {"text/de.json", R"({"play": "Los"})"}}))));
  EXPECT_EQ(texts.translate("play"), "Los");
  ASSERT_TRUE(texts.install(Bundle::open(zipOf({{"text/en.json", R"({"shop": "Store"})"}}))));
  // The second bundle has no German, so "Los" must go with the first one and the built-in word
  // return. "shop", empty in the built-in German, takes the new bundle's English.
  EXPECT_EQ(texts.translate("play"), "Spielen");
  EXPECT_EQ(texts.translate("shop"), "Store");
}

}  // namespace
}  // namespace tessara
