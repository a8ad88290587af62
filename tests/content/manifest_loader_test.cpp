/*
 * Checks how bundles are found through their manifests, fetched, verified, cached and put to use
 * as the game's texts. A manifest names a build by checksum and hash; the loader compares what
 * arrives with the checksum, and the cache files it under the hash. The fixture answers requests
 * from a map of published files, so a test can change a bundle, its manifest or the cached copy
 * separately and see which of them the next launch relies on.
 */
#include "content/kivo_asset_bundle_manager.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/localisation.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "support/menu_test.h"
#include "support/temp_folder.h"
#include "support/zip_of.h"

namespace tessara {

namespace {

using Loader = KivoAssetBundleManager;
// 32 hexadecimal digits, the form that a manifest's hash must have to be accepted.
const std::string kHash = "0123456789abcdef0123456789abcdef";

std::string manifestWith(const std::string& crc, const std::string& hash) {
  // The reader goes by position: the checksum is on the second line and the hash on the sixth, so
  // the blank lines matter.
  return fmt::format("Bundle\nCRC: {}\n\n\n\n  Hash: {}\n", crc, hash);
}

TEST(BundleManifest, TakesOnlyAWellFormedCrcAndHash) {
  // 4294967295 is the largest 32-bit checksum and is taken even with a carriage return after it;
  // one more gives 0. The path "../../" with 26 digits is 32 characters long, like a real hash, so
  // its length alone would not rule it out.
  const struct {
    std::string text;
    std::uint32_t crc;
    std::string hash;
  } cases[] = {{manifestWith("4294967295\r", kHash + "\r"), 4294967295, kHash},
               {manifestWith("4294967296", "../../" + kHash.substr(6)), 0, ""},
               {manifestWith("-1", std::string(32, '0')), 0, ""},
               {"\nCRC:\n\n\n\nHash:", 0, ""}};
  for (const auto& each : cases) {
    const BundleManifest read = readBundleManifest(each.text).value();
    EXPECT_EQ(read.crc, each.crc) << each.text;
    EXPECT_EQ(read.hash, each.hash) << each.text;
  }
  // A malformed field is read as 0 or empty, but a text too short to have a hash line is no
  // manifest at all.
  EXPECT_FALSE(readBundleManifest("Bundle\nCRC: 5\n"));
}

class ManifestLoaderTest : public MenuTest {
 protected:
  ManifestLoaderTest() {
    // Keeps the former handler and passes on to it any name that is not published here. The name
    // is what follows the last slash of the target.
    game.app.network.localHandler = [this, host = game.app.network.localHandler](const std::string& target) {
      const auto file = served.find(target.substr(target.rfind('/') + 1));
      return file == served.end() ? host(target) : WebResponse{.status = 200, .body = file->second};
    };
  }

  void publish(const std::string& name, const std::map<std::string, std::string>& entries) {
    // The manifest is made from the bytes just published. A test that then changes the served
    // bundle alone makes the two disagree.
    served[name] = zipOf(entries);
    served[name + ".manifest"] = manifestWith(std::to_string(crcOf(served[name])), kHash);
  }

  // Notes the entry "a" of what arrives, or "failed".
  void load(const std::string& path, const std::string& name, bool useCache) {
    Loader::LoadAssetBundle(
        path, name, {&owner, [this](std::shared_ptr<Bundle> bundle) { outcomes.push_back(bundle->read("a").value()); }},
        {&owner, [this] { outcomes.push_back("failed"); }}, false, useCache);
  }

  std::map<std::string, std::string> served;
  std::vector<std::string> outcomes;
  Object owner;
};

TEST_F(ManifestLoaderTest, TheBuildThatTheManifestNamesIsFetchedAndThenComesFromTheCache) {
  openMenu();
  publish("pack", {{"a", "first"}});
  const std::string host = settings().host;
  // The first load fills the cache without reading from it; the second may use it.
  load(host, "pack", false);
  load(host, "pack", true);
  game.wait(0.3);
  game.relaunch();
  game.network(false);
  // With the network off after a relaunch, "first" can come from nowhere but the cache on disk.
  load(host, "pack", true);
  game.wait(0.3);
  game.network(true);
  // The bundle is well formed, but its checksum is not the one in the manifest, so the load fails.
  served["pack"] = zipOf({{"a", "not the build that the manifest names"}});
  load(host, "pack", false);
  game.wait(0.3);
  EXPECT_THAT(outcomes, testing::ElementsAre("first", "first", "first", "failed"));
}

TEST_F(ManifestLoaderTest, AFileMustBeABundleInsideItsFolder) {
  openMenu();
  const TempFolder folder;
  writeFile(folder / "in/good", zipOf({{"a", "good"}}));
  writeFile(folder / "in/junk", "junk");
  // This is a proper bundle too, so what refuses it is its place outside the folder and not its
  // content.
  writeFile(folder / "outside", zipOf({{"a", "outside"}}));
  for (const char* name : {"good", "junk", "../outside"}) load(folder / "in", name, false);
  EXPECT_THAT(outcomes, testing::ElementsAre("good", "failed", "failed"));
}

TEST_F(ManifestLoaderTest, AListOfBundlesIsCountedToItsEndThroughFailures) {
  openMenu();
  // "absent" is listed but not published. It has to count as finished, or IsDone would never
  // become true.
  publish("AssetBundles", {{"AssetBundleManifest", "pack\nabsent\n"}});
  publish("pack", {{"a", "listed"}});
  EXPECT_EQ(Loader::Progress(), -1);
  Loader::DownloadAllWithManifest(settings().host, "");
  game.waitUntil(Loader::IsDone, "the listed bundles", 2);
  EXPECT_EQ(Loader::GetAsset("pack", "a"), "listed");
  EXPECT_FALSE(Loader::GetBundleActivity().at("absent"));
}

TEST_F(ManifestLoaderTest, NewTextsAreRecordedOnlyOnceTheyAreInstalled) {
  // A bundle that arrives intact but holds no texts must not leave a version number behind, or
  // later launches could take it for installed.
  publish("language", {{"readme", "no texts here"}});
  openMenu();
  EXPECT_FALSE(game.get("GameLanguageBundleVersionNumber1.0.0"));

  publish("language", {{"text/en.json", R"({"common/play": "Off we go"})"}});
  for (const char* source : {"the host", "the cache"}) {
    game.relaunch();
    game.waitForButton("Play");
    EXPECT_TRUE(game.hasText("Off we go")) << source;
    // After the first round the host has nothing usable, so the second round has to take the texts
    // from the cache.
    served["language"] = "gone";
  }
}

// A build that no manifest names has nowhere in the cache to go; it used to be marked cached all the same, and the
// next launches believed the mark and never asked for the manifest again.
TEST_F(ManifestLoaderTest, TheTextsAreMarkedCachedOnlyWhenTheCacheHoldsThem) {
  const std::map<std::string, std::string> texts = {{"text/en.json", R"({"common/play": "Off we go"})"}};
  const auto cachedFlag = [&] { return game.getInt("GameLanguageBundleCached1.0.0"); };
  const TempFolder phones[2];
  // Each start has a data folder of its own. Both arrive at a cache without the bundle, once with
  // the mark unset and once with it set, and the same launches must put either right.
  for (const std::string start : {"a junk manifest", "a mark without its bundle"}) {
    SCOPED_TRACE(start);
    if (game.app.running()) game.kill();
    game.app.options.dataFolder = phones[start == "a junk manifest" ? 0 : 1].path();
    publish("language", texts);
    // The bundle itself is still good, so its texts are used, but without a hash it cannot be
    // cached and the mark stays 0.
    if (start == "a junk manifest") served["language.manifest"] = "junk";
    openMenu();
    EXPECT_TRUE(game.hasText("Off we go"));
    if (start == "a junk manifest") EXPECT_EQ(cachedFlag(), 0);
    if (start == "a mark without its bundle") {
      ASSERT_EQ(cachedFlag(), 1);
      // Takes the bundle away behind the game's back, leaving the mark at 1.
      bundleCache().removeAllVersions("language");
    }

    publish("language", texts);
    for (const char* source : {"the host", "the cache"}) {
      game.relaunch();
      game.waitForButton("Play");
      EXPECT_TRUE(game.hasText("Off we go")) << source;
      // The mark has to be 1 already after the launch from the host, as the next launch has
      // nothing but the cache to go by.
      EXPECT_EQ(cachedFlag(), 1) << source;
      served["language"] = "gone";
    }
  }
}

// The cached texts were taken as they were: changed, cut short, or another bundle's, and a second file beside them won.
TEST_F(ManifestLoaderTest, CachedTextsAreUsedOnlyWhenTheyMatchTheirManifest) {
  const std::string english = R"({"common/play": "Off we go"})", german = R"({"common/play": "Los geht’s"})";
  publish("language", {{"text/en.json", english}, {"text/de.json", german}});
  openMenu();
  const std::filesystem::path folder = game.app.options.dataFolder / "bundles/language";
  const std::filesystem::path entry = folder / (kHash + ".zip");
  // Makes sure that the path is the cached file itself, so that the damage done below hits what
  // the game reads.
  ASSERT_EQ(crcOf(readFile(entry).value_or("")), crcOf(served["language"]));
  // Each entry is a file to write and its new content. Four replace the cached build under its own
  // name; the last puts a second build beside it, under another hash.
  const std::map<std::string, std::pair<std::string, std::string>> damages = {
      {"German in place of English", {entry, zipOf({{"text/en.json", german}})}},
      {"without English", {entry, zipOf({{"text/de.json", german}})}},
      {"English cut short", {entry, zipOf({{"text/en.json", english.substr(0, 12)}})}},
      {"a room in its place", {entry, readFile(bakedFolder() / "host/rooms/story5").value()}},
      {"another build beside it", {folder / (std::string(32, 'f') + ".zip"), zipOf({{"text/en.json", german}})}},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    // The file is changed while the game is not running, so the next launch is the first to see
    // it.
    game.kill();
    writeFile(damage.first, damage.second);
    game.launch();
    game.waitForButton("Play");
    EXPECT_TRUE(game.hasText("Off we go"));
    game.wait(0.5);
    // Beyond showing the right text, the launch must repair the cache: one version is left, and
    // its bytes are those of the host again.
    EXPECT_EQ(bundleCache().versionsOf("language"), std::vector{kHash});
    EXPECT_EQ(crcOf(readFile(entry).value_or("")), crcOf(served["language"]));
  }
}

// A cached bundle that lacked the player's language was kept for good, and the built-in texts showed.
TEST_F(ManifestLoaderTest, CachedTextsMustHoldThePlayersLanguage) {
  const std::string english = R"({"common/play": "Off we go"})";
  publish("language", {{"text/en.json", english}});
  openMenu();
  game.kill();
  game.set("Localisation.Language", "German");
  // The new build has the same hash as the cached one and differs in its content and checksum, so
  // the game must not settle for the cached file on the strength of its name.
  publish("language", {{"text/en.json", english}, {"text/de.json", R"({"common/play": "Los geht’s"})"}});
  game.launch();
  game.waitForButton("Play");
  EXPECT_TRUE(game.hasText("Los geht’s"));
}

}  // namespace

}  // namespace tessara
