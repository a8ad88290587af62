/*
 * Plays word levels in the running game by pressing named buttons and tracing words, then checks
 * the screen, the balances and the saved values. A test usually sets the saved level, launches,
 * opens the scene and waits for its intro; winning means tracing the words that remain until the
 * win panel shows. Levels replace one another as WordGui instances, so the helpers wait for the
 * old one to go before they touch the new one.
 */
#include "analytics/analytics_handler.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/state/rewards.h"
#include "drive/sight.h"
#include "engine/io/localisation.h"
#include "engine/io/web.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "support/game_test.h"
#include "word/dictionary/definitions.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/extra_words/extra_word_reward_ui.h"
#include "word/game/bonus_words.h"
#include "word/game/game_manager_word.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/levels/level_data.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kGarden = 14;  // TULIP DAISY LILY ROSE FERN

class WordScreenTest : public GameTest {
 protected:
  enum Install { kNew, kOld };

  // The kind of install is written once loading is over, so a level that depends on it has to be
  // opened afterwards, as play does.
  void launch(Install install = kNew) {
    game.launch();
    game.wait(2);
    game.waitUntil([] { return !DontDestroy::Loading(); }, "the start");
    analytics()._version_2_7_1 = install == kNew;
  }
  void play(int level, Install install = kNew) {
    game.set("Level", level);
    launch(install);
    enter();
  }
  void enter(const std::string& scene = "Game") {
    game.open(scene);
    waitForIntro();
  }
  void waitForIntro() {
    // The instance is tested first because gui() dereferences it, and there is none until the
    // scene has built its screen.
    game.waitUntil([] { return WordGui::instance && gui().introDone && gui().Play; }, "the intro");
    game.waitForBoard();
  }
  void win() {
    for (;;) {
      // After the last word no board becomes ready again, so the wait must also end on the win.
      // The board is read afresh in each round because its words and tiles change once a word is
      // found.
      game.waitUntil([&] { return gui().gameOver || game.board().ready; }, "the board or the win");
      if (gui().gameOver) break;
      game.trace(game.board().words.front());
      game.wait(0.5);
    }
    game.waitUntil([] { return gui().winPanel->activeInHierarchy(); }, "the win panel");
    game.wait(0.5);
  }
  void pressToNextLevel(const std::string& button) {
    // This reference turns false when the finished screen is destroyed. Without that wait,
    // waitForIntro could return at once on the old screen, whose intro is long done.
    const Ref<WordGui> old = WordGui::instance;
    game.press(button);
    game.waitUntil([&] { return !old; }, "the next level");
    waitForIntro();
  }
  // A bonus word that can be traced on the board as it stands now and is not one of its answers.
  // It holds for this board only: get it right before tracing.
  std::string anExtraWord() {
    const SeenBoard board = game.board();
    for (const std::string& word : bonusWords())
      if (std::ranges::count(board.words, word) == 0 && !board.pathOf(word).empty()) return word;
    throw DriveError("no extra word on this board");
  }

  static WordGui& gui() { return *WordGui::instance; }
  // Reads what the counter displays, which can lag behind the saved balance while a reward is on
  // its way. Empty when no such counter is shown.
  static std::string shownCount(ERewardType kind) {
    for (const SeenCounter& each : shownCounters())
      if (each.key == balanceKey(kind)) return each.shows;
    return "";
  }
};

TEST_F(WordScreenTest, ANewPlayerIsLedThroughTheFirstTwoLevels) {
  play(1);
  EXPECT_TRUE(game.hasText("spell DOG"));
  EXPECT_FALSE(game.hasButton("Pause"));
  EXPECT_FALSE(game.hasButton("Bulb"));
  game.trace("DOG");
  game.wait(1);
  EXPECT_TRUE(game.hasText("spell BIRD"));
  expectCleanScreen();
  const int coins = GameConstants::Coins;
  win();
  EXPECT_EQ(game.getInt("TutorialLevel1Complete"), 1);
  // The band of an ordinary level below 25.
  EXPECT_THAT(GameConstants::Coins - coins, testing::AllOf(testing::Ge(550), testing::Le(619)));
  EXPECT_FALSE(game.hasButton("Back to Room"));
  expectCleanScreen();

  // With both stocks empty, the two tries can work only if they are free. They must leave the
  // stocks at zero, so the later press of Bulb finds none and opens the purchase panel.
  GameConstants::glass = 0;
  GameConstants::bulb = 0;
  pressToNextLevel("Next Level");
  EXPECT_FALSE(game.hasButton("Bulb"));
  game.press("Try Glass");
  game.press("Try Bulb");
  EXPECT_EQ(game.getInt("2usedfreebooster1") + game.getInt("2usedfreebooster2"), 2);
  EXPECT_EQ(GameConstants::glass + GameConstants::bulb, 0);
  game.press("Bulb");
  EXPECT_TRUE(gui().buyBulbPanel->activeInHierarchy());
}

// Turned, a tail shows its lip beside its face, an outline with nothing inside: one that points sideways has its own
// picture.
TEST_F(WordScreenTest, TheFirstPromptPointsAtTheBoardWithAFilledTail) {
  play(1);
  const Node& bubble = scenes().activeRoot().named("Trace DOG").named("Bubble");
  const Node& tail = bubble.named("Tail");
  EXPECT_EQ(tail.require<Image>().picture, "ui/bubble_tail_side");
  EXPECT_EQ(tail.rotation, 0);
  // The tail has to stick out past the bubble's right edge, the side it points to.
  EXPECT_GT(tail.screenRect().max.x, bubble.screenRect().max.x);
}

TEST_F(WordScreenTest, TheBulbsLockComesOffOnceTheGlassIsUsed) {
  play(2);
  game.press("Try Glass");
  game.waitForButton("Try Bulb");
  // The bulb's prompt is dismissed here without trying the bulb, and its button must appear all
  // the same.
  game.press("Got It");
  EXPECT_TRUE(game.hasButton("Bulb"));
}

// A new install meets the bulb and the glass on level 2, where they are free; on their older levels they cost one, so
// no prompt there may promise a free one, even to a player who closed the level-2 prompts by finding words.
TEST_F(WordScreenTest, ANewInstallIsPromisedNoFreeBoosterOnTheOlderLevels) {
  for (const int level : {6, 9}) {
    SCOPED_TRACE(level);
    play(level);
    game.wait(1);
    EXPECT_FALSE(game.hasButton("Got It"));
    EXPECT_FALSE(game.hasText("on us"));
    EXPECT_FALSE(game.hasText("for free"));
    // Both stocks are added up so that one check serves both levels: level 6 spends a bulb, level
    // 9 a glass.
    const int bulbs = GameConstants::bulb, glasses = GameConstants::glass;
    game.press(level == 6 ? "Bulb" : "Glass");
    EXPECT_EQ(GameConstants::bulb + GameConstants::glass, bulbs + glasses - 1);
    // The next round launches the game again, so this run has to end first.
    game.quit();
  }
}

TEST_F(WordScreenTest, AnOldInstallEarnsItsBoostersLevelByLevel) {
  play(6, kOld);
  EXPECT_TRUE(game.hasButton("Shuffle"));  // although its prompt was never completed
  EXPECT_FALSE(game.hasButton("Bulb"));
  game.press("Got It");
  EXPECT_FALSE(game.hasButton("Glass"));
  const int bulbs = GameConstants::bulb;
  // The first bulb after the prompt is free and leaves the stock alone; the second takes one.
  game.press("Bulb");
  EXPECT_EQ(GameConstants::bulb.get(), bulbs);
  game.press("Bulb");
  EXPECT_EQ(GameConstants::bulb.get(), bulbs - 1);
}

TEST_F(WordScreenTest, BoostersAreBoughtAndSpent) {
  play(kGarden);
  GameConstants::glass = 0;
  // Exactly the price of a glass, so the purchase must bring the balance to zero. The empty stock
  // is what makes the press of Glass lead to buying.
  GameConstants::Gems = 190;
  game.wait(1);
  game.press("Glass");
  game.press("Buy Glass");
  game.wait(0.3);
  EXPECT_EQ(shownCount(ERewardType::Glass), "0") << "before the bought one lands";
  game.wait(1);
  EXPECT_EQ(shownCount(ERewardType::Glass), "1");
  expectCleanScreen();
  EXPECT_EQ(GameConstants::Gems.get(), 0);
  EXPECT_EQ(gui().gemTextElement->text(), "0");
  game.back();
  game.press("Glass");
  // The garden level has five words; the glass finds one of them, which leaves four.
  game.waitUntil([&] { return game.board().ready && game.board().words.size() == 4; }, "the revealed word");
  EXPECT_EQ(GameConstants::glass.get(), 0);
  const int shuffles = GameConstants::shuffle;
  game.press("Shuffle");
  // The board is not ready while it is being shuffled. Winning needs no extra wait here, since win
  // waits for the board itself.
  EXPECT_FALSE(game.board().ready);
  win();
  EXPECT_EQ(GameConstants::shuffle.get(), shuffles - 1);
}

TEST_F(WordScreenTest, TheTenthExtraWordBringsAGiftAndSurvivesAKill) {
  // One short of ten, so that a single extra word completes the count.
  game.set("ExtraWordsFoundCount", 9);
  play(kGarden);
  const std::string word = anExtraWord();
  game.trace(word);
  game.press("Got It");
  // The game is killed, not quit, so the word must already have been saved when it was found.
  game.kill();
  launch();
  enter();
  EXPECT_THAT(gui().extraWords, ElementsAre(word));

  const int gems = GameConstants::Gems;
  game.press("Extra Words");
  game.wait(1.5);
  // Reports a finished video straight to the reward panel, without playing one. The panel must
  // then offer twenty and withdraw the Double button, so that the gift cannot be raised again.
  scenes().find<ExtraWordRewardUI>()->OnAdSuccess();
  EXPECT_TRUE(game.hasText("x20"));
  EXPECT_FALSE(game.hasButton("Double"));
  game.press("Claim");
  game.wait(2);
  EXPECT_EQ(GameConstants::Gems.get(), gems + 20);
  EXPECT_TRUE(game.hasText("0 / 10"));
  expectCleanScreen();
  game.press("Word " + word);
  game.press("Close");
  game.press("Close");
  win();
  // Winning clears the extra words saved for the level, which until then had to survive a restart.
  EXPECT_EQ(game.getText("ExtraWordLevel0"), "");
}

TEST_F(WordScreenTest, TheDictionaryCachesCardsAndOutlivesAnOutage) {
  play(kGarden);
  // The button stays away until a word has been found.
  EXPECT_FALSE(game.hasButton("Dictionary"));
  game.trace("TULIP");
  game.trace("LILY");
  game.press("Dictionary");
  game.waitUntil([&] { return game.hasText("genus Lilium"); }, "the definition");
  // LILY's card is already loaded. Going back to TULIP and forward again has to show it from the
  // cache, while opening the dictionary anew without a network gives the notice instead of the
  // cards.
  game.network(false);
  game.press("Previous Word");
  game.press("Next Word");
  EXPECT_TRUE(game.hasText("genus Lilium"));
  game.press("Close");
  game.press("Dictionary");
  EXPECT_TRUE(gui().noInternetPanel->activeSelf());
  EXPECT_FALSE(gui().wordnick->activeSelf());
}

TEST_F(WordScreenTest, TheHostDefinesPluralsAndVerbForms) {
  launch();
  // Asks the host directly and formats its reply, so the dictionary's screen and cache play no
  // part.
  const auto define = [](const char* word) {
    return definitionsText(web().getBlocking(definitionsAddress(word)).body);
  };
  // Three inflected forms, which must lead to the entries of lily, goose and bake.
  EXPECT_THAT(define("LILIES"), HasSubstr("genus Lilium"));
  EXPECT_THAT(define("GEESE"), HasSubstr("web-footed"));
  EXPECT_THAT(define("BAKED"), HasSubstr("(verb)"));
  for (const char* unknown : {"QQQ", "../x", ""}) EXPECT_EQ(define(unknown), kNoDefinitions);
}

TEST_F(WordScreenTest, AQuitCostsNothingAndRestartsTheLevel) {
  play(kGarden);
  const int coins = GameConstants::Coins;
  game.trace("ROSE");
  game.waitForBoard();
  game.background(5);
  // Sound and quit are pressed without pressing Pause first: coming back from the background must
  // have brought up their buttons.
  game.press("Sound On");
  EXPECT_EQ(GameConstants::SFXVolume.get(), 0);
  game.press("Quit");
  game.press("Confirm Quit");
  // The word traced before the quit is not counted, and the retry below starts with all five words
  // again.
  EXPECT_EQ(GameConstants::UniqueWordsFoundCount.get(), 0);
  pressToNextLevel("Retry");
  EXPECT_EQ(GameConstants::Level.get(), kGarden);
  EXPECT_EQ(GameConstants::Coins.get(), coins);
  EXPECT_EQ(game.board().words.size(), 5);
}

TEST_F(WordScreenTest, TheVideoRewardClimbsItsLadderAndStartsAgainEachDay) {
  game.set("Level", 10);
  launch(kOld);
  game.set("ABLevelEndRewards", std::string(R"({"gems":[5,8]})"));
  // Plays one level and returns the gems that its video paid, or 0 when no video is offered.
  const auto winAndTake = [&] {
    enter();
    win();
    if (!game.hasButton("Video Gems")) return 0;
    // Read before the unasked callback below, so that a payment for it would show up in the
    // difference.
    const int gems = GameConstants::Gems;
    gui().OnWatchAdSucessful();  // a video that this screen did not ask for
    game.press("Video Gems");
    game.press("Close advert");
    game.wait(1);
    EXPECT_FALSE(gui().largeButtonRewardGemsRectElement->activeSelf());
    return GameConstants::Gems - gems;
  };
  EXPECT_EQ(winAndTake(), 5);
  EXPECT_EQ(winAndTake(), 8);
  // The ladder has two steps, 5 and 8; after them the button is gone for the day.
  EXPECT_EQ(winAndTake(), 0);
  // A full day in the background brings the next date. The ladder is then written again before the
  // next level is opened, and the climb starts from 5.
  game.background(24 * 3600);
  game.set("ABLevelEndRewards", std::string(R"({"gems":[5,8]})"));
  EXPECT_EQ(winAndTake(), 5);
}

TEST_F(WordScreenTest, ADueChallengeIsOfferedAndPaysMore) {
  play(4);
  win();
  // A plain press, because the offer appears over the finished level. pressToNextLevel would wait
  // here for a screen that does not yet go away.
  game.press("Next Level");
  pressToNextLevel("Play Challenge");
  EXPECT_TRUE(game.hasText("Challenge Level 1"));
  const int coins = GameConstants::Coins;
  win();
  // The lowest payment for a challenge, above the whole band of an ordinary level this low.
  EXPECT_GE(GameConstants::Coins - coins, 750);
  // The win on level 4 had already made this 5; the challenge moves its own number from 1 to 2 and
  // leaves this one.
  EXPECT_EQ(GameConstants::NormalLevel.get(), 5);
  EXPECT_EQ(GameConstants::ChallengeLevel.get(), 2);
  EXPECT_FALSE(game.hasButton("Next Level"));
}

TEST_F(WordScreenTest, AVideoClosedEarlyIsNotPaidByTheNextOne) {
  game.set("Level", 8);
  game.set("ABChallengeTriggerCounter", 9);
  launch();
  game.set("ABLevelEndRewards", std::string(R"({"gems":[5]})"));
  enter();
  win();
  // Taken after the win, so that nothing but the two videos could change it.
  const int gems = GameConstants::Gems;
  game.press("Video Gems");
  // The first video ends early and earns nothing. The second, watched for the skip, must pay for
  // the skip alone and not for the gems still asked for by the first.
  game.press("Skip advert");
  game.wait(1);
  game.press("Next Level");
  // Noted by hand because an advert comes between the button and the next level, where
  // pressToNextLevel expects the change to follow its press.
  const Ref<WordGui> old = WordGui::instance;
  game.press("Skip");
  game.press("Close advert");
  game.waitUntil([&] { return !old; }, "the next level");
  waitForIntro();
  EXPECT_TRUE(GameConstants::IsNormalLevel());
  EXPECT_GT(KivoGameLevelManager::ABChallengeTriggerCounter(), 9);
  EXPECT_EQ(GameConstants::Gems.get(), gems);
}

TEST_F(WordScreenTest, AFreeSkipGoesOnToTheNormalLevel) {
  play(4);
  win();
  game.press("Next Level");
  // No advert stands between this button and the next level, unlike the skip in the test before.
  pressToNextLevel("Free Skip");
  EXPECT_TRUE(GameConstants::IsNormalLevel());
  EXPECT_EQ(KivoGameLevelManager::ABChallengeTriggerCounter(), 10);
}

TEST_F(WordScreenTest, AnEventLevelLeavesThePlayersOwnLevelAlone) {
  game.set("Level", kGarden);
  launch();
  // Raised beforehand, so that the check at the end can tell whether the event level put it down.
  GameConstants::middleOfTheGameBool = true;
  const int coins = GameConstants::Coins;
  // The event has to begin before the scene is opened, which then plays its level in place of the
  // player's own.
  KivoGameLevelManager::Instance->BeginEventLevel(1, "GiftBoxEvent");
  enter();
  win();
  EXPECT_EQ(GameConstants::Level.get(), kGarden);
  EXPECT_EQ(GameConstants::Coins.get(), coins);
  EXPECT_TRUE(GameConstants::middleOfTheGameBool);
  EXPECT_FALSE(game.hasButton("Next Level"));
}

TEST_F(WordScreenTest, TheThemeIsShownInThePlayersLanguage) {
  game.set("Level", kGarden);
  launch();
  // The language is changed before the scene opens, so its texts are filled in French from the
  // start.
  localisation().setLanguage("French");
  enter();
  const auto shown = [] {
    return std::vector<std::string>{gui().introHintText->text(),
                                    GameManagerWord::Instance()->textInfors[1].text->text()};
  };
  EXPECT_THAT(shown(), ElementsAre("Au jardin", "Au jardin"));
  win();
  EXPECT_EQ(gui().winLevelHintText->text(), "Au jardin");
  // A level that a newer bundle brought, with no term for its theme, shows its name.
  EXPECT_EQ(themeText("A Theme Never Named"), "A Theme Never Named");
}

TEST_F(WordScreenTest, TheLastLevelLeadsToAPanelWithAWayBack) {
  play(kGarden);
  // Lowers the limit to the level in play, which makes this win the last one. Next Level then
  // leads to a panel, so the test waits for its text and not for a new screen.
  GameConstants::maxNumberOfMatch3Levels = kGarden;
  win();
  game.press("Next Level");
  game.waitUntil([&] { return game.hasText("All Levels Complete"); }, "the panel");
  game.waitForButton("Back to Room");
}

TEST_F(WordScreenTest, TheOlderLessonsRevealTheirButtons) {
  game.app.options.settings.buildType = "Test";
  game.set("Level", 4);
  launch(kOld);
  // Opens the older scene in place of the usual one; the intro and the board are awaited in the
  // same way.
  enter("OlderGame");
  game.press("Bomb 3");
  EXPECT_EQ(GameConstants::bombBoost3, GameConstants::BombBoosts::CAKE);
  game.press("Bulb Lesson");
  game.press("OK");
  // The bulb's lesson brings out the shuffle's button as well as its own, while the glass stays
  // hidden.
  EXPECT_TRUE(game.hasButton("Shuffle"));
  EXPECT_TRUE(game.hasButton("Bulb"));
  EXPECT_FALSE(game.hasButton("Glass"));
}

}  // namespace
}  // namespace tessara
