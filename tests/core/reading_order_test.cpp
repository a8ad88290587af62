/*
 * Checks that a row of two texts swaps its order and its alignments for Arabic, and swaps back for
 * another language.
 */
#include "core/language/arabic_text.h"
#include "core/state/game_constants.h"
#include "support/engine_test.h"

namespace tessara {
namespace {

// A title of two texts, such as the play button's word and number, that lean towards each other.
class ReadingOrderTest : public EngineTest {
 protected:
  ReadingOrderTest() {
    launch([this](Node& root) {
      Node& row = root.addChild("Row");
      word = row.addChild("Word").add<Text>();
      word->align = Text::Align::Right;
      number = row.addChild("Number").add<Text>();
      number->align = Text::Align::Left;
      row.add<LanguageReadingOrder>();
    });
  }

  // The order is worked out when the row is shown, so a change of language has to be followed by
  // turning the row off and on.
  void showAgainIn(const char* language) {
    GameConstants::Language = language;
    word->node().parent()->setActive(false);
    word->node().parent()->setActive(true);
  }

  void expectOrder(bool wordFirst) {
    EXPECT_EQ(word->node().siblingIndex(), wordFirst ? 0 : 1);
    EXPECT_EQ(number->node().siblingIndex(), wordFirst ? 1 : 0);
    EXPECT_EQ(word->align, wordFirst ? Text::Align::Right : Text::Align::Left);
    EXPECT_EQ(number->align, wordFirst ? Text::Align::Left : Text::Align::Right);
  }

  Ref<Text> word;
  Ref<Text> number;
};

TEST_F(ReadingOrderTest, ArabicTurnsTheRowAroundOnceAndTheNextLanguageTurnsItBack) {
  expectOrder(true);
  // Arabic comes twice because a second showing must leave the turned row alone; turning it again
  // would bring back the first order.
  for (const char* language : {"Arabic", "Arabic"}) {
    showAgainIn(language);
    expectOrder(false);
  }
  showAgainIn("German");
  expectOrder(true);
}

}  // namespace
}  // namespace tessara
