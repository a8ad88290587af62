/*
 * Checks two rules of the level's screens without starting the game: the range from which a
 * level's coins are drawn, and the text made from a dictionary reply.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "word/dictionary/definitions.h"
#include "word/screen/level_end_rules.h"

namespace tessara {
namespace {

TEST(LevelCoins, CoverExactlyTheirBand) {
  // An ordinary band spans 70 values and moves up by 5 at a step, as from level 24 to 25 or from
  // 332 to 333. A challenge has its own band.
  const struct {
    int level;
    bool challenge;
    int lowest, highest;
  } cases[] = {{2, false, 550, 619},   {24, false, 550, 619},  {25, false, 555, 624}, {173, false, 575, 644},
               {332, false, 600, 669}, {333, false, 605, 674}, {2, true, 750, 850}};
  Random random(1);
  for (const auto& each : cases) {
    std::set<int> drawn;
    // With at most 101 values in a band, 3000 draws practically surely meet both ends, and the
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 3000; ++i) drawn.insert(drawLevelCoins(each.level, each.challenge, random));
    EXPECT_EQ(*drawn.begin(), each.lowest) << each.level;
    EXPECT_EQ(*drawn.rbegin(), each.highest) << each.level;
  }
}

TEST(Definitions, AreNumberedAndStrippedOfMarkup) {
  // Entries without any text left get no number, so "bare" is the second. A missing part of speech
  // leaves its brackets empty.
  EXPECT_EQ(definitionsText(R"([{"text":"a <i>small</i> <xref\n>cat</xref> >","partOfSpeech":"noun"},
                                {"text":"<b></b>"}, {"partOfSpeech":"verb"}, 7, {"text":"bare"}])"),
            "1.(noun)a small cat \n2.()bare\n\n \nPowered by Wordnik");
  for (const char* useless : {"", "<html>", "[]", R"({"a":{"text":"x"}})", R"([{"text":"<br>"}])"})
    EXPECT_EQ(definitionsText(useless), kNoDefinitions) << useless;
}

TEST(Definitions, AreNoMoreThanTheRequestAsksFor) {
  Json reply = Json::array();
  for (int i = 0; i < 20000; ++i) reply.push_back({{"text", fmt::format("meaning {}", i)}, {"partOfSpeech", "noun"}});
  const std::string text = definitionsText(writeJson(reply));
  // Twenty definitions end in a line break each, and two more breaks stand before the credit.
  EXPECT_EQ(std::ranges::count(text, '\n'), 22);
  EXPECT_THAT(text, testing::HasSubstr("20.(noun)meaning 19\n"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("meaning 20")));
}

}  // namespace
}  // namespace tessara
