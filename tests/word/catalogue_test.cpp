/*
 * Checks how the catalogue splits its levels into normal and challenge ones, when a challenge is
 * due, and which level bundles it takes. Bundles are made in memory by levelFiles and packed by
 * zipped into a real archive, which Bundle then opens. CatalogueTest launches the game and waits
 * for the challenge levels in its constructor, since its tests work on the one shared catalogue.
 */
#include <zip.h>

#include "core/state/game_constants.h"
#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "support/game_test.h"
#include "support/temp_folder.h"
#include "word/format/board_generator.h"
#include "word/levels/kivo_game_level_manager.h"

namespace tessara {
namespace {

using Files = std::map<std::string, std::string>;

// A level bundle's files: this many levels, all with the same words.
Files levelFiles(int count, const Words& words) {
  LevelList list;
  // All levels share the name "Same", so one word file and one position file serve any number of
  // them.
  for (int id = 1; id <= count; ++id) list.allLevel.push_back({id, "Same"});
  // A fixed seed gives the same boards on each run.
  Random random(1);
  return {{kLevelListFile, writeLevelList(list)},
          {"Same.txt", writeWordFile({"Bundled", words})},
          {positionFileName("Same"), makePositionFile(words, random)}};
}

std::shared_ptr<Bundle> zipped(const Files& files) {
  const TempFolder folder;
  const auto file = folder.path() / "bundle.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : files)
    zip_file_add(archive, (kBundleLevels + ("/" + name)).c_str(),
                 zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  // The buffers were handed over without a copy and are read only now, so files must live until
  // this call. The archive is not on disk before it either.
  zip_close(archive);
  return Bundle::open(readFile(file).value());
}

class CatalogueTest : public GameTest {
 protected:
  CatalogueTest() {
    game.launch();
    game.waitUntil([] { return !catalogue().challengeLevels.empty(); }, "the challenge levels");
  }
  static KivoGameLevelManager& catalogue() { return *KivoGameLevelManager::Instance; }
};

TEST_F(CatalogueTest, ANewInstallHas360NormalAnd40ChallengeLevels) {
  // A refresh of a catalogue that is already split must not take out another 40 levels.
  catalogue().RefreshChallengeLevels();
  EXPECT_EQ(GameConstants::maxNumberOfMatch3Levels, 360);
  ASSERT_EQ(catalogue().challengeLevels.size(), 40u);
  EXPECT_EQ(catalogue().challengeLevels[0]->ID, 34);
  // IDs keep the numbering of the uncut list: 34 has become a challenge, so its old place holds
  // 35.
  EXPECT_EQ(catalogue().allLevel[33]->ID, 35);
  EXPECT_EQ(catalogue().EventLevelCount(), 15);
}

TEST_F(CatalogueTest, AChallengeIsDueEveryFifthLevel) {
  struct Case {
    int level, counter, frequency, challengeLevel;
    int after, storedCounter;
  };
  // The counter climbs in steps of the frequency until it reaches the level: at level 12, 5
  // becomes 15. A frequency of 0 or -1 leaves it alone and gives -1, and so does challenge level
  // 41, one past the last.
  const Case cases[] = {{4, 0, 5, 1, -1, 5},   {5, 0, 5, 1, 5, 5},    {6, 10, 5, 1, 10, 10}, {12, 5, 5, 1, 15, 15},
                        {15, 5, 5, 1, 15, 15}, {12, 5, -1, 1, -1, 5}, {12, 5, 0, 1, -1, 5},  {10, 10, 5, 41, -1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    GameConstants::NormalLevel = c.level;
    GameConstants::ChallengeLevel = c.challengeLevel;
    catalogue().SetABChallengeTriggerCounter(c.counter);
    catalogue().SetABChallengeTriggerFrequency(c.frequency);
    EXPECT_EQ(catalogue().ChallengeLevelAvailableAfter(), c.after);
    EXPECT_EQ(catalogue().ChallengeLevelAvailable(), c.after == c.level);
    EXPECT_EQ(game.getInt("ABChallengeTriggerCounter"), c.storedCounter);
  }
  // The last case left the counter at 10 and the frequency at 5, so a completed challenge moves it
  // to 15.
  catalogue().SetChallengeLevelCompleted(true);
  EXPECT_EQ(game.getInt("ABChallengeTriggerCounter"), 15);
}

TEST_F(CatalogueTest, ABundleIsComparedWithTheUncutList) {
  // The built-in list has 360 + 40 = 400 levels, so a bundle of 399 changes nothing. One of 420 is
  // taken and leaves 380 after the cut. One of 410 is then refused: it has more than 380 levels,
  // but fewer than the uncut 420.
  for (const auto& [inBundle, normalLevels] : {std::pair{399, 360}, {420, 380}, {410, 380}}) {
    catalogue().OpenBundle(zipped(levelFiles(inBundle, {"DOG", "CAT"})));
    game.wait(0.2);
    EXPECT_EQ(GameConstants::maxNumberOfMatch3Levels, normalLevels);
    EXPECT_EQ(catalogue().challengeLevels.size(), 40u);
  }
  catalogue().allLevel[0]->SetUp();
  EXPECT_EQ(catalogue().allLevel[0]->levelName, "Bundled");
}

using OlderLevelLoaderTest = GameTest;

TEST_F(OlderLevelLoaderTest, BringsThePublishedBundleAndNotesItsVersion) {
  game.app.options.settings.levelsUrl = "live/v1/android/levelbundle";
  game.set("LevelBundleVersion", 2);
  game.launch();
  game.waitUntil([&] { return game.getInt("CurrentLevelBundleVersion") == 2; }, "the newer version");
  game.wait(0.2);
  // More than the 360 built-in normal levels, so the bundle's levels are in use and not just its
  // version noted.
  EXPECT_EQ(GameConstants::maxNumberOfMatch3Levels, 380);
}

TEST(LevelBundle, IsRefusedForOneBadFile) {
  const Files good = levelFiles(2, {"DOG", "CAT"});
  EXPECT_TRUE(isPlayableLevelBundle(*zipped(good)));
  // In turn: a word listed twice, a theme without words, JSON that breaks off, and JSON that is no
  // list.
  const Files damage[] = {
      {{"Same.txt", "Twice\nDOG\nDOG"}}, {{"Same.txt", "Empty"}}, {{"Same_Position.json", "{"}}, {{"list.json", "7"}}};
  for (Files files : damage) {
    // insert skips names that are already there, so the damaged file stays and only the others are
    // filled in.
    files.insert(good.begin(), good.end());
    EXPECT_FALSE(isPlayableLevelBundle(*zipped(files)));
  }
}

}  // namespace
}  // namespace tessara
