/*
 * Checks plurals at two levels: the bare rule that turns a count into a form, and the shipped
 * texts that a running game gives for a count. The first test calls the rule directly and needs no
 * game. The others launch one, because they read through localisation(), whose current language
 * they switch as they go.
 */
#include "engine/base/plural.h"
#include "engine/io/localisation.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace tessara {
namespace {

using enum PluralForm;

// The counts sit at the edges of each rule. East Slavic takes 21 as One but 11 and 111 as Many, so
// the last digit alone does not decide, while Polish takes 21 as Many.
TEST(Plurals, EachRuleGivesTheFormOfItsLanguagesCounts) {
  const struct {
    PluralRule rule;
    std::vector<std::pair<long long, PluralForm>> counts;
  } cases[] = {
      {PluralRule::OneOther, {{0, Other}, {1, One}, {2, Other}, {21, Other}, {-1, One}}},
      {PluralRule::ZeroOneOther, {{0, One}, {1, One}, {2, Other}, {100, Other}}},
      {PluralRule::EastSlavic,
       {{1, One}, {2, Few}, {4, Few}, {5, Many}, {11, Many}, {12, Many}, {21, One}, {22, Few}, {111, Many}, {0, Many}}},
      {PluralRule::Polish, {{1, One}, {2, Few}, {5, Many}, {12, Many}, {21, Many}, {22, Few}, {0, Many}}},
      {PluralRule::Arabic,
       {{0, Zero},
        {1, One},
        {2, Two},
        {3, Few},
        {10, Few},
        {11, Many},
        {99, Many},
        {100, Other},
        {102, Other},
        {103, Few},
        {111, Many}}},
      {PluralRule::Invariable, {{0, Other}, {1, Other}, {2, Other}}},
  };
  for (const auto& [rule, counts] : cases)
    for (const auto& [count, form] : counts) {
      EXPECT_EQ(pluralFormOf(rule, count), form) << static_cast<int>(rule) << " " << count;
      // The list of a rule's forms has to hold whatever form the rule picks, or the two would
      // disagree about a language.
      EXPECT_THAT(formsOf(rule), testing::Contains(form));
    }
}

using PluralTextsTest = GameTest;

// The counts that players read, in the shipped texts.
TEST_F(PluralTextsTest, ACountedTermTakesTheFormOfItsCountInEachLanguage) {
  const struct {
    const char *language, *term;
    long long count;
    const char* expected;
  } cases[] = {
      {"English", "paymentCompleteIn", 1, "arrives in 1 minute. "},
      {"English", "paymentCompleteIn", 90, "arrives in 90 minutes. "},
      {"English", "Quests/youHaveCompletedTask", 1, "You have completed 1 task!"},
      {"English", "Quests/youHaveCompletedTask", 3, "You have completed 3 tasks!"},
      {"English", "hoursCount", 1, "1 hour"},
      {"French", "Quests/findWords", 0, "Trouvez 0 mot"},
      {"French", "Quests/findWords", 2, "Trouvez 2 mots"},
      {"German", "minutesCount", 1, "1 Minute"},
      {"Russian", "Quests/youHaveCompletedTask", 1, "Выполнено 1 задание!"},
      {"Russian", "Quests/youHaveCompletedTask", 3, "Выполнено 3 задания!"},
      {"Russian", "Quests/youHaveCompletedTask", 11, "Выполнено 11 заданий!"},
      {"Russian", "Quests/youHaveCompletedTask", 21, "Выполнено 21 задание!"},
      {"Polish", "Quests/youHaveCompletedTask", 22, "Wykonano 22 zadania!"},
      {"Polish", "Quests/youHaveCompletedTask", 25, "Wykonano 25 zadań!"},
      {"Polish", "achievements/useBulb", 1, "Użyj żarówki 1 raz"},
      {"Arabic", "minutesCount", 5, "5 دقائق"},
      {"Arabic", "minutesCount", 11, "11 دقيقة"},
      {"Japanese", "minutesCount", 1, "1分"},
      {"Turkish", "paymentCompleteIn", 1, "1 dakika"},
  };
  game.launch();
  for (const auto& [language, term, count, expected] : cases) {
    // A language that cannot be set ends the test, since the text would be read in the wrong one.
    ASSERT_TRUE(localisation().setLanguage(language));
    EXPECT_THAT(localisation().translateCount(term, count), testing::HasSubstr(expected)) << language << " " << count;
  }
  // An unknown term gives an empty text, not its own name.
  EXPECT_EQ(localisation().translateCount("noSuchTerm", 1), "");
}

TEST_F(PluralTextsTest, ACountedLabelFollowsTheLanguage) {
  game.launch();
  Text label;  // read alone, outside any node
  label.setTerm("Quests/youHaveCompletedTask", 5);
  EXPECT_EQ(label.text(), "You have completed 5 tasks!");
  localisation().setLanguage("Russian");
  // The label was not touched after the switch: it keeps the term and the count, and 5 takes the
  // Many form in Russian.
  EXPECT_EQ(label.text(), "Выполнено 5 заданий!");
  // Plain text replaces the term, so no translation shows any more.
  label.setText("plain");
  EXPECT_EQ(label.text(), "plain");
}

}  // namespace
}  // namespace tessara
