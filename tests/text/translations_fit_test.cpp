/*
 * Measures labels in each language, on two canvas shapes, and reports text that overflows, lacks
 * glyphs or shrinks too far to be read. The tests open scenes and overlays, then expectAllToFit
 * switches the language and has findMisfits walk the node trees, trying each label with the terms
 * of its series. Themes go another way: each is put into the three labels that show it, without
 * opening its level. Misfits are gathered in a set, so that one found twice is reported once.
 */
#include <set>

#include "engine/io/files.h"
#include "engine/io/localisation.h"
#include "engine/media/typesetter.h"
#include "engine/prelude.h"
#include "support/game_test.h"
#include "word/format/level_list.h"
#include "word/game/game_manager_word.h"
#include "word/levels/level_data.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

// A label that shows "Room2/title" or "Tips/tip3" is given the other terms of that series too.
std::vector<std::string> seriesOf(const std::string& term) {
  constexpr const char* kDigits = "0123456789";
  constexpr int kHighestNumber = 101;
  // Only the first run of digits varies: "Room2/title" tries Room0/title up to Room101/title and
  // keeps those that exist. A term without digits stands alone.
  const auto start = term.find_first_of(kDigits);
  if (start == std::string::npos) return {term};
  // Digits at the very end give npos, which min cuts down to the term's length: 9 for "Tips/tip3".
  // Then substr(end) is empty, where npos would throw.
  const auto end = std::min(term.find_first_not_of(kDigits, start), term.size());
  std::vector<std::string> series;
  for (int number = 0; number <= kHighestNumber; ++number) {
    std::string sibling = term.substr(0, start) + std::to_string(number) + term.substr(end);
    if (localisation().hasTerm(sibling)) series.push_back(std::move(sibling));
  }
  return series;
}

// Hidden labels count as well, so that a panel is checked without playing up to it.
void findMisfits(const Node& node, std::set<std::string>& misfits) {
  for (const auto& component : node.components()) {
    const auto* label = dynamic_cast<const Text*>(&*component);
    if (!label || label->term().empty()) continue;
    // A copy, so that other terms are measured in this label's layout without changing what it
    // shows.
    TextBlock block = label->block();
    for (const std::string& term : seriesOf(label->term())) {
      block.text = localisation().translate(term);
      const TextMeasure measure = measureText(block);
      const Transform toScreen = node.toScreen();
      // A node scaled to nothing has a determinant of 0 and no size to judge by, so only the
      // shrink check passes it over; overflow and missing glyphs still count.
      const bool unreadable = toScreen.determinant() != 0 && unreadablyShrunk(block, measure, toScreen) > 0;
      if (measure.overflows || measure.missingGlyphs > 0 || unreadable)
        misfits.insert(fmt::format("{} {} in {}/{}{}", block.language, term, node.parent()->name, node.name,
                                   unreadable ? ", shrunk too small" : ""));
    }
  }
  for (const auto& child : node.children()) findMisfits(*child, misfits);
}

// Every level's theme, from its word file: the built-in levels, the gift box event's and the level bundle's.
std::vector<std::string> allThemes() {
  namespace fs = std::filesystem;
  std::vector<std::string> themes;
  for (const fs::path& folder : {bakedFolder() / "game" / kBuiltInLevels, bakedFolder() / "game" / kGiftBoxLevels,
                                 bakedFolder() / "staging/levels" / kLevelBundleName / kBundleLevels})
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".txt") themes.push_back(readWordFile(readFile(entry.path()).value()).levelName);
  return themes;
}

// On the usual canvas, and on the squarest, where a unit takes the fewest pixels.
class TranslationsFit : public GameTest, public testing::WithParamInterface<Vec2> {
 protected:
  // Set before any test launches, so that the game starts on this canvas.
  TranslationsFit() { game.app.options.screenSize = GetParam(); }

  void expectAllToFit() {
    game.wait(0.5);
    std::set<std::string> misfits;
    for (const Language& language : kLanguages) {
      localisation().setLanguage(language.name);
      for (const Node* root : scenes().roots()) findMisfits(*root, misfits);
    }
    for (const std::string& misfit : misfits) ADD_FAILURE() << misfit;
  }
};

TEST_P(TranslationsFit, InTheMenuTheRoomAndTheirOverlays) {
  game.launch();
  game.waitForScene("Menu");
  for (const char* overlay : {"Settings", "Language", "MoreGames", "RateApp"}) game.open(overlay, true);
  // Measured before Story2 opens, since only the nodes present at this moment are walked.
  expectAllToFit();

  game.open("Story2");
  game.waitForScene("HUD");
  for (const char* overlay : {"Store", "SpecialDeal", "TimerReward", "Quests", "QuestUnlocked", "EventsUI", "Events"})
    game.open(overlay, true);
  expectAllToFit();
}

// A theme is shown on the intro card, the ribbon and the win panel, whichever level is played.
TEST_P(TranslationsFit, EveryThemeOnEveryLabelThatShowsIt) {
  game.set("Level", 14);
  game.launch();
  game.waitForScene("Menu");
  game.open("Game");
  // The pointer is tested first, because the word screen need not exist yet in the first frames.
  game.waitUntil([] { return WordGui::instance && WordGui::instance->introDone; }, "the intro");
  const WordGui& gui = *WordGui::instance;
  const Text* labels[] = {&*gui.introHintText, &*GameManagerWord::Instance()->textInfors[1].text,
                          &*gui.winLevelHintText};
  std::set<std::string> misfits;
  int measured = 0;
  for (const Language& language : kLanguages) {
    // Has to come before themeText, which is given no language and so depends on the current one.
    localisation().setLanguage(language.name);
    for (const std::string& theme : allThemes())
      for (const Text* label : labels) {
        TextBlock block = label->block();
        block.text = themeText(theme);
        const TextMeasure measure = measureText(block);
        ++measured;
        if (measure.overflows || measure.missingGlyphs > 0 ||
            unreadablyShrunk(block, measure, label->node().toScreen()) > 0)
          misfits.insert(fmt::format("{} \"{}\" in {}", language.name, block.text, label->node().name));
      }
  }
  // At 19,200 measurements or fewer the test fails, so a run that found hardly any themes cannot
  // pass for want of misfits.
  EXPECT_GT(measured, 400 * 3 * 16);
  for (const std::string& misfit : misfits) ADD_FAILURE() << misfit;
}

TEST_P(TranslationsFit, InThePuzzleAndTheOlderScreens) {
  game.launch();
  game.waitForScene("Menu");
  for (const char* scene : {"Game", "Achievements", "OlderMenu", "OlderSettings"}) {
    game.open(scene);
    expectAllToFit();
  }
}

// The width picks the name: 1280 is over 1000 and gives SixteenByNine, 960 gives FourByThree.
INSTANTIATE_TEST_SUITE_P(, TranslationsFit, testing::Values(Vec2{1280, 720}, Vec2{960, 720}),
                         [](const auto& info) { return info.param.x > 1000 ? "SixteenByNine" : "FourByThree"; });

}  // namespace
}  // namespace tessara
