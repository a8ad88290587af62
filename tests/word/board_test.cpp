/*
 * Plays the word board in a running game by tracing words, and checks what the board, the answer
 * grid and the stored values then show. Most tests launch at a stored level, open the puzzle and
 * solve it layer by layer, reading the board afresh for each layer. Some kill the game on the way
 * and launch it again on what it had saved. The answer grid is condensed into one string, so that
 * found words, hints and empty tiles are compared at once.
 */
#include <map>
#include <set>

#include "core/framework/screen_obj.h"
#include "core/state/game_constants.h"
#include "engine/io/files.h"
#include "engine/prelude.h"
#include "shop/piggy/piggy_bank_match3_ui.h"
#include "support/game_test.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/board/word_hexa_obj.h"
#include "word/game/game_manager_word.h"
#include "word/grid/word_hint_container.h"
#include "word/grid/word_hint_tile.h"
#include "word/grid/word_hint_tile_manager.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using testing::ElementsAre;

constexpr int kGarden = 14;  // TULIP DAISY LILY ROSE FERN
constexpr int kSea = 26;     // FISH WHALE SEAL SHARK SQUID CORAL, then EEL CLAM OCTOPUS DOLPHIN

class BoardTest : public GameTest {
 protected:
  void launchAt(int level) {
    // Stored before the launch, so that the game starts with it.
    game.set("Level", level);
    game.set("TutorialExtraWord", 1);
    launch();
  }
  void launch() {
    game.launch();
    // The challenge levels are missing until the catalogue is filled, so their arrival tells that
    // levels can be opened.
    game.waitUntil([] { return !KivoGameLevelManager::Instance->challengeLevels.empty(); }, "the catalogue");
    game.wait(0.5);
  }
  void play(int level) {
    launchAt(level);
    enter();
  }
  void enter() {
    game.open("Game");
    game.waitForBoard();
  }
  // Does not wait for the board, since a level whose last word was found before the kill may have
  // nothing left to play. Callers that expect a board wait for it themselves.
  void resumeAfterKill() {
    game.kill();
    launch();
    game.open("Game");
  }
  void solveLayer() {
    // Waiting first lets two calls in a row solve two layers, the second call starting once the
    // next layer is ready.
    game.waitForBoard();
    for (const std::string& word : game.board().words) game.trace(word);
  }
  // The first touch presses and later ones move, until something releases the finger. Four calls
  // are therefore one drag over four places, a frame for each.
  void touch(Vec2 place) {
    input().held() ? input().feedMove(place) : input().feedPress(place);
    game.frame();
  }
  std::vector<Vec2> placesOf(const std::string& word) { return game.board().placesOf(game.board().pathOf(word)); }

  static GameManagerWord& manager() { return *GameManagerWord::Instance(); }
  // The words whose answer slots a player can see, however faintly.
  static std::set<std::string> shownAnswers() {
    std::set<std::string> shown;
    for (const WordHintContainer* slot : scenes().findAll<WordHintContainer>())
      if (slot->node().alphaInHierarchy() > 0) shown.insert(slot->GetWordFull());
    return shown;
  }
  // The answer grid's letters in order, with '.' for an empty tile and lower case for a hint.
  static std::string answers() {
    std::string shown;
    for (const WordHintTile* tile : scenes().findAll<WordHintTile>()) {
      // Read even from a tile that still hides its letter, so the text must never be empty: at()
      // would throw.
      const char letter = tile->textImage->text().at(0);
      // A hidden letter gives '.', whatever its container looks like. Otherwise a container that
      // is partly transparent marks a hint, and 'C' becomes 'c'.
      shown += !tile->textImage->activeSelf() ? '.' : tile->containerImage->color.a < 1 ? letter - 'A' + 'a' : letter;
    }
    return shown;
  }
};

TEST_F(BoardTest, TheFirstLevelGuidesThroughDogAndBird) {
  play(1);
  // The level takes DOG, then BIRD, then CAT. The first CAT and BIRD come too early, DOG counts,
  // and the second CAT is early again because BIRD is next.
  for (const char* word : {"CAT", "BIRD", "DOG", "CAT"}) game.trace(word);
  game.waitForBoard();
  EXPECT_THAT(game.board().words, ElementsAre("BIRD", "CAT"));
  solveLayer();
  game.wait(1);
  EXPECT_EQ(game.getInt("Level"), 2);
}

TEST_F(BoardTest, ThePathTakesOnlyNeighboursAndStepsBack) {
  play(kGarden);
  const SeenBoard board = game.board();
  const auto path = board.pathOf("TULIP");
  const auto places = board.placesOf(path);
  for (int i = 0; i < 4; ++i) touch(places[i]);
  EXPECT_TRUE(game.hasText("TULI"));
  // Neither this cell, which is on the path but not next to last, nor the one farthest from the
  // path's end may change the word.
  touch(places[0]);
  touch(std::ranges::max(board.cells, {}, [&](auto& cell) { return distance(cell.place, places[3]); }).place);
  EXPECT_EQ(manager().GetSelectedWord(), "TULI");
  // Going back to the cell before the last one takes the last letter off: TULI becomes TUL.
  touch(places[2]);
  EXPECT_EQ(manager().GetSelectedWord(), "TUL");

  // The rest of the word and the release, all within one frame.
  input().feedMove(places[3]);
  input().feedMove(places[4]);
  input().feedRelease(places[4]);
  game.wait(1);
  // The grid has a tile for each letter of the level's words in order, 5 + 5 + 4 + 4 + 4 = 22, so
  // TULIP fills the first five.
  EXPECT_EQ(answers(), "TULIP.................");
  EXPECT_TRUE(game.hasText("1 / 5"));
}

TEST_F(BoardTest, AWordHeldIntoTheBackgroundIsStillChecked) {
  play(kGarden);
  for (Vec2 place : placesOf("FERN")) touch(place);
  // No release was fed, so it is the move to the background that has to end the drag and check the
  // word.
  game.background(5);
  EXPECT_TRUE(manager().currentLevelData->ThisWordFound("FERN"));
}

TEST_F(BoardTest, AWordSpelledThroughOtherWordsCellsBringsAFreeShuffle) {
  play(kGarden);
  const int shuffles = GameConstants::shuffle;
  std::vector<int> borrowed;
  const auto findBorrowed = [&](const SeenBoard& board) {
    // Looks through the ways to spell LILY on this board for one that uses a cell belonging to
    // another word.
    for (const auto& path : board.pathsOf("LILY"))
      if (std::ranges::any_of(path, [&](int cell) { return board.cells[cell].word != "LILY"; })) borrowed = path;
    return !borrowed.empty();
  };
  // Not every board has such a path, so the layer is shuffled until one turns up. The limit of 40
  // makes an unlucky run fail instead of going on for ever.
  for (int tries = 0; !findBorrowed(game.board()); ++tries) {
    ASSERT_LT(tries, 40);
    WordHexaContainerManager::Instance()->currentWordHexaLayer->Shuffle();
    game.waitForBoard();
  }
  game.drag(game.board().placesOf(borrowed));
  game.waitForBoard();
  EXPECT_EQ(answers(), "..........LILY........");
  // LILY takes four of the 22 cells with it, although one or more of those traced belonged to
  // another word.
  EXPECT_EQ(game.board().cells.size(), 18u);
  EXPECT_EQ(GameConstants::shuffle, shuffles);
  // Each remaining word can still be traced, so the borrowed cells have left none of them short of
  // a letter.
  solveLayer();
  game.wait(0.9);
  EXPECT_EQ(game.getInt("Level"), kGarden + 1);
}

TEST_F(BoardTest, AnExtraWordCountsOnceAndAWrongWordEndsTheRun) {
  play(kSea);
  game.trace("FISH");
  for (int i = 0; i < 2; ++i) game.trace("SEA");
  EXPECT_THAT(WordGui::instance->extraWords, ElementsAre("SEA"));
  EXPECT_EQ(game.getInt("ExtraWordsFoundCount"), 1);
  // Only FISH counts towards the run. SEA neither adds to it nor ends it, while SQU, a mere part
  // of SQUID, sets it back to 0.
  EXPECT_EQ(WordGui::instance->correctAnsWithoutFail, 1);
  game.trace("SQU");
  EXPECT_EQ(WordGui::instance->correctAnsWithoutFail, 0);
}

TEST_F(BoardTest, AKillKeepsWordsAndHintsAndDropsClearedLayers) {
  play(kSea);
  solveLayer();
  game.trace("EEL");
  game.waitForBoard();
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(WordHintTileManager::Instance()->BoosterWordHintTile());
  game.frame();
  resumeAfterKill();
  game.waitForBoard();
  // Only the second layer is back: EEL as found, then the two hints as the first letters of CLAM.
  // Its four words have 3 + 4 + 7 + 7 = 21 letters.
  EXPECT_EQ(answers(), "EELcl................");
  // The count still covers the whole level: six words of the cleared layer and EEL.
  EXPECT_TRUE(game.hasText("7 / 10"));
  solveLayer();
  game.wait(1);
  EXPECT_EQ(game.getInt("Level"), kSea + 1);
}

TEST_F(BoardTest, AKillJustAfterTheLastWordWinsTheLevelOnce) {
  play(kSea);
  solveLayer();
  solveLayer();
  // The kill has to fall between the last word and the moment the win is stored. Had the level
  // already moved on, the relaunch would have nothing to make up for.
  ASSERT_EQ(game.getInt("Level"), kSea);
  resumeAfterKill();
  game.wait(10);
  // One step up, from 26 to 27: a win counted twice would give 28.
  EXPECT_EQ(game.getInt("Level"), kSea + 1);
}

TEST_F(BoardTest, TheBulbRunsOutOfLetters) {
  play(1);
  // The level has 3 + 4 + 3 = 10 letters, so the bulb must refuse the eleventh time. The limit of
  // 20 ends the loop if it never does.
  int revealed = 0;
  while (revealed < 20 && WordHintTileManager::Instance()->BoosterWordHintTile()) ++revealed;
  EXPECT_EQ(answers(), "dogbirdcat");
  EXPECT_EQ(revealed, 10);
}

TEST_F(BoardTest, DamagedRecordsAreDropped) {
  play(kGarden);
  // The first record breaks off in mid-JSON. The second can be parsed but names DOG, which this
  // level does not have. Either way, all five words must be there to find again.
  for (const char* record : {"{\"private_ad\":[{", R"({"private_ad":[{"word":"DOG","completed":true}]})"}) {
    game.set("Data", "[1,");
    game.set("LevelData_14", record);
    game.frame();
    resumeAfterKill();
    game.waitForBoard();
    EXPECT_EQ(game.board().words.size(), 5u);
    // The broken Data gives way to a new record that starts from zero.
    EXPECT_THAT(game.getText("Data"), testing::StartsWith(R"({"gold":0,"lastLevel":0,)"));
  }
}

TEST_F(BoardTest, ALevelWithoutStoredBoardsMakesItsOwn) {
  play(kGarden);
  WordHexaContainer& layer = *WordHexaContainerManager::Instance()->currentWordHexaLayer;
  // This text is no position file, so the layer has to make a board itself, with a cell for each
  // of the 22 letters.
  layer.Setup("damaged", layer.GetWordData(), 3);
  EXPECT_EQ(game.board().cells.size(), 22u);
}

TEST_F(BoardTest, AnEventLevelLeavesThePlayersOwnAlone) {
  play(kGarden);
  game.trace("ROSE");
  KivoGameLevelManager::Instance->BeginEventLevel(2, "GiftBox");
  enter();
  EXPECT_EQ(manager().currentLevelData->ID, 10002);
  EXPECT_TRUE(game.hasText("Level 2"));
  while (!manager().AllWordFound()) solveLayer();
  game.wait(2);
  EXPECT_EQ(game.getInt("Level"), kGarden);
  KivoGameLevelManager::Instance->EndEventLevel();
  enter();
  // ROSE is still found, although a whole event level was played in between.
  EXPECT_TRUE(game.hasText("1 / 5"));
}

// Each list's levels of more than one layer are opened in turn. The board opens its layers from the back one, and the
// word list shows the one in play, the first, from its first frame to the last; then the next, once that is cleared.
TEST_F(BoardTest, TheWordListShowsTheLayerInPlayWhileTheLayersOpen) {
  launchAt(1);
  KivoGameLevelManager& catalogue = *KivoGameLevelManager::Instance;
  std::set<std::string> inPlay;
  std::map<std::string, std::set<std::string>> faults;  // the first wrong list that each level shows
  std::string level;
  // Runs after each frame and reads level and inPlay by reference, so openEach only has to set
  // them. Frames in which no slot is visible yet are passed over, and try_emplace keeps a level's
  // first fault and ignores later ones.
  game.afterFrame = [&] {
    if (const auto shown = shownAnswers(); !shown.empty() && shown != inPlay) faults.try_emplace(level, shown);
  };
  int opened = 0;
  const auto openEach = [&](const std::string& list, int count, const std::function<void(int)>& choose) {
    for (int number = 1; number <= count; ++number) {
      choose(number);
      LevelData& data = *catalogue.WordGameLevelData();
      data.SetUp();
      const auto layers = cutIntoLayers(wordsOf(data.wordsInLevel));
      if (layers.size() < 2) continue;
      level = fmt::format("{} {}", list, number);
      // Set before the level opens, or its first frames would be compared with the words of the
      // level before.
      inPlay = {layers[0].begin(), layers[0].end()};
      game.open("Game");
      game.waitUntil([] { return WordGui::instance && WordGui::instance->introDone; }, level);
      if (shownAnswers() != inPlay) faults.try_emplace(level + " at play", shownAnswers());
      ++opened;
    }
  };
  // Normal and challenge levels are both chosen by number, and WordLevelType says which list the
  // number belongs to. Event levels are begun through the catalogue instead.
  openEach("Level", countOf(catalogue.allLevel), [](int number) { GameConstants::Level = number; });
  GameConstants::WordLevelType = EWordLevelType::Challenge;
  openEach("Challenge level", countOf(catalogue.challengeLevels), [](int number) { GameConstants::Level = number; });
  GameConstants::WordLevelType = EWordLevelType::Normal;
  openEach("Gift Box level", catalogue.EventLevelCount(),
           [&](int number) { catalogue.BeginEventLevel(number, "GiftBox"); });
  EXPECT_GT(opened, 250);
  // Detached before the layer is solved: inPlay keeps the first layer's words until it is set
  // below, so the next layer would be noted as a fault.
  game.afterFrame = nullptr;
  const Words next = wordsOf(manager().GetAllWordsInLevel().at(1));
  solveLayer();
  game.wait(3);
  inPlay = {next.begin(), next.end()};
  EXPECT_EQ(shownAnswers(), inPlay);
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(BoardTest, TheWidestLayerFitsEveryScreenShape) {
  for (Vec2 size : {Vec2{1024, 768}, Vec2{1600, 720}}) {
    // Takes effect at the launch inside play, which is why each round ends by quitting the game.
    game.app.options.screenSize = size;
    play(200);
    game.wait(2);
    expectCleanScreen();
    // A cell can be in view and still be out of reach, so the hit test at its place must find the
    // board's touch area and nothing else.
    for (const SeenCell& cell : game.board().cells)
      EXPECT_EQ(hitTest(cell.place), WordHexaContainerManager::Instance()->node().get<BoardTouchArea>());
    game.quit();
  }
}

TEST_F(BoardTest, TheOlderWinPopupCountsOnlyAFirstWin) {
  game.app.options.settings.buildType = "Test";
  launchAt(kGarden);
  for (const int progress : {1, 0}) {
    // The first win moves the level on, so it is put back for the second round, which must earn no
    // progress.
    game.set("Level", kGarden);
    GameConstants::middleOfTheGameBool = false;
    game.open("OlderGame");
    solveLayer();
    game.waitForButton("Play Next");
    game.wait(0.5);
    EXPECT_EQ(manager().dataInGame.ProgressEarnReward, progress);
    EXPECT_EQ(game.hasText("/10"), progress == 1);
    EXPECT_EQ(game.getInt("LevelCompleted_14"), 1);
  }
}

// There the older popup ends the level, and the word screen's own panels stay shut, before Play Next and after it.
TEST_F(BoardTest, TheOlderWinPopupIsTheOnlyLevelEnd) {
  game.app.options.settings.buildType = "Test";
  game.set("NextPiggyBankStartLevel", 2);  // whose panel would come first
  launchAt(kGarden);
  game.open("OlderGame");
  solveLayer();
  const auto wordScreensEnd = [] {
    const WordGui& gui = *WordGui::instance;
    return gui.gameoOverPanel->activeInHierarchy() || gui.piggyUI->activeInHierarchy();
  };
  game.waitForButton("Play Next");
  // Looks every half second for three seconds, as a panel may open late or only for a moment.
  for (double waited = 0; waited < 3; waited += 0.5) {
    game.wait(0.5);
    ASSERT_FALSE(wordScreensEnd()) << "before Play Next";
  }
  game.press("Play Next");
  for (double waited = 0; waited < 3; waited += 0.5) {
    game.wait(0.5);
    ASSERT_FALSE(wordScreensEnd()) << "after Play Next";
  }
  EXPECT_EQ(game.getInt("Level"), kGarden + 1);
  // The list is indexed from 0, so index 14 holds the fifteenth level.
  EXPECT_EQ(manager().currentLevelData, manager().GetAllLevel()[kGarden]) << "the next level is on the board";
}

TEST_F(BoardTest, TheChapterListOpensAndLeadsBackIntoPlay) {
  play(kGarden);
  ScreenObjManager::Instance()->Show("levels");
  // The board does not count as ready while the chapter list is up.
  EXPECT_FALSE(game.board().ready);
  game.wait(1);
  game.press("Pack");
  game.wait(1);
  EXPECT_TRUE(game.hasButton("Open Level"));
  game.press("Close");
  game.press("Play Level");
  solveLayer();
  EXPECT_TRUE(manager().AllWordFound());
}

TEST_F(BoardTest, TheAuthoringModeWritesEachLevelsBoardsAndStopsAtTheLast) {
  game.app.options.settings.buildType = "Test";
  launchAt(359);
  game.open("LevelAuthoring");
  game.wait(20);
  EXPECT_EQ(game.getInt("Level"), 360);
  const auto folder = game.app.options.dataFolder / "DunmarraWordHexaAssets/Resources/LevelPosition";
  // Places 359 and 360 in the list belong to files 399 and 400, because 40 levels before them have
  // moved to the challenge list.
  EXPECT_TRUE(fileExists(folder / "Level399_Position.json"));
  EXPECT_EQ(faultInPositionFile(readFile(folder / "Level400_Position.json").value_or(""),
                                wordsOf(manager().currentLevelData->wordsInLevel)),
            "");
}

}  // namespace
}  // namespace tessara
