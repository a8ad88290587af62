/*
 * Checks the formats that word levels pass through: a word file is parsed, checked and cut into
 * layers, and a position file of boards is generated for them and checked in turn. The fault
 * checkers return an empty string for good input and a text that names the trouble otherwise, so
 * the tests compare with "" or look for a telling word. The last tests cover the choice of an
 * arrow's picture and the packing of answers into rows.
 */
#include <gmock/gmock.h>

#include "word/board/arrow_direction_obj.h"
#include "word/format/board_generator.h"
#include "word/format/board_template.h"
#include "word/format/level_list.h"
#include "word/grid/word_hint_tile_manager.h"

namespace tessara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST(WordFile, StripsBlanksFromAnswersAndSkipsBlankLines) {
  // The name keeps its trailing blank, while "D OG" and its carriage return shrink to DOG. The
  // line of blank, tab and carriage return holds no letters and gives no word.
  const WordFile file = readWordFile("My Pets \nD OG\r\n\n \t\r\nCAT");
  EXPECT_EQ(file.levelName, "My Pets ");
  EXPECT_THAT(file.words, ElementsAre("DOG", "CAT"));
}

TEST(WordFile, RefusesLevelsThatCannotBeFinished) {
  EXPECT_EQ(faultInWords({"DOG", "CAT"}), "");
  // In turn: no words, a repeated word, a zero in place of the letter O, and 31 letters, one more
  // than a layer holds.
  for (const Words& words : {Words{}, Words{"DOG", "CAT", "DOG"}, Words{"D0G"}, Words{std::string(31, 'A')}})
    EXPECT_NE(faultInWords(words), "") << testing::PrintToString(words);
}

TEST(WordFile, ALayerHoldsThirtyLetters) {
  // 10 + 12 + 8 fills a layer exactly; with 9 the sum is 31, so the third word opens a new one. A
  // word of 31 letters also opens a new layer, which leaves an empty one before it.
  const std::pair<std::vector<int>, std::vector<int>> cases[] = {
      {{10, 12, 8}, {30}}, {{10, 12, 9}, {22, 9}}, {{31, 3}, {0, 31, 3}}, {{}, {}}};
  for (const auto& [lengths, expected] : cases) {
    Words words;
    for (int length : lengths) words.emplace_back(length, 'A');
    std::vector<int> layers;
    for (const Words& layer : cutIntoLayers(words)) layers.push_back(letterCount(layer));
    EXPECT_EQ(layers, expected);
  }
}

TEST(PositionFile, NestsItsListsAsStrings) {
  const std::string variant = writeVariant({{2, 3, "O", "OX", 11}, {3, 3, "X", "OX", 12}});
  // Reading takes off one level of quoting: what comes out is again JSON text, to be parsed
  // separately.
  EXPECT_THAT(readStringList(variant),
              ElementsAre(R"({"private_ad":[{"x":2,"y":3,"letter":"O","keyWord":"OX","letterPosition":11},)"
                          R"({"x":3,"y":3,"letter":"X","keyWord":"OX","letterPosition":12}]})"));
  EXPECT_THAT(variant, testing::StartsWith(R"({"private_ad":["{\"private_ad\":[{\"x\":2,)"));
}

TEST(PositionFile, TheCheckFindsBoardsThatCannotBeTraced) {
  const Words layer{"AB", "C"};
  const auto fault = [&](int x, int y, const char* letter) {
    // The second tile alone varies. A stands at (4, 2), so (4, 1) touches it, (4, 0) is two rows
    // away and (4, 3) belongs to C.
    return faultInVariant({{4, 2, "A", "AB"}, {x, y, letter, "AB"}, {4, 3, "C", "C"}}, layer);
  };
  EXPECT_EQ(fault(4, 1, "B"), "");
  EXPECT_THAT(fault(4, 0, "B"), HasSubstr("neighbours"));
  EXPECT_THAT(fault(4, 3, "B"), HasSubstr("taken"));
  EXPECT_THAT(fault(40, 1, "B"), HasSubstr("missing"));
  EXPECT_THAT(fault(4, 1, "Z"), HasSubstr("misspelt"));
  EXPECT_THAT(faultInPositionFile("{}", layer), HasSubstr("no boards"));
  // The same empty object is one fault as the whole file and another as its single entry.
  EXPECT_THAT(faultInPositionFile(writeStringList({"{}"}), layer), HasSubstr("too few"));
}

TEST(BoardGenerator, MakesTheSameTraceableBoardsFromTheSameSeed) {
  const Words level{"STRAWBERRY", "WATERMELON", "GRAPEFRUIT", "FIG"};
  // Two generators with one seed, so that the second call draws the same numbers as the first.
  Random first(7), second(7);
  const std::string file = makePositionFile(level, first);
  EXPECT_EQ(faultInPositionFile(file, level), "");
  EXPECT_EQ(file, makePositionFile(level, second));
  // The first three words have 30 letters and fill the first layer. Its entry is itself a list,
  // and the set drops repeats, so a size of 10 means ten different boards.
  const auto variants = readStringList(readStringList(file).at(0));
  EXPECT_THAT(std::set(variants.begin(), variants.end()), SizeIs(10));
}

TEST(LevelList, RefusesPathsAndSharedIds) {
  EXPECT_TRUE(readLevelList(writeLevelList({.allLevel = {{1, "A"}, {2, "B"}}})));
  EXPECT_FALSE(readLevelList(writeLevelList({.allLevel = {{1, "../A"}}})));
  // Neither list repeats an id by itself; the clash is between the two.
  EXPECT_FALSE(readLevelList(writeLevelList({.allLevel = {{1, "A"}}, .bundleChallengeLevels = {{1, "B"}}})));
  EXPECT_FALSE(readLevelList("[]"));
}

TEST(Arrows, GoByTheDirectionRoundedToTwoDecimals) {
  using enum ArrowDirectionObj::Direction;
  // -0.004 rounds to zero and counts as straight up, -0.006 rounds to -0.01 and leans left.
  // Straight down still allows 0.09, and a level direction counts as down.
  const std::pair<Vec2, ArrowDirectionObj::Direction> cases[] = {{{-0.004, 1}, Up},   {{-0.006, 1}, UpLeft},
                                                                 {{0.09, -1}, Down},  {{0.1, 1}, UpRight},
                                                                 {{1, 0}, DownRight}, {{-0.87, -0.5}, DownLeft}};
  for (const auto& [direction, arrow] : cases) EXPECT_EQ(ArrowDirectionObj::directionOf(direction), arrow);
}

TEST(AnswerGrid, PacksRowsByThreeLetters) {
  WordDatas words;
  for (const char* word : {"A", "B", "C", "D", "OX", "AX", "HORSE"})
    words.push_back(std::make_shared<WordData>(WordData{word}));
  // A, B and C fill a row, D and OX the next. AX and HORSE cannot share one, and HORSE gets a row
  // although it is longer than three.
  EXPECT_THAT(WordHintTileManager::PackIntoRows(words), ElementsAre(SizeIs(3), SizeIs(2), SizeIs(1), SizeIs(1)));
}

}  // namespace
}  // namespace tessara
