/*
 * Reads the baked text and level files straight from disk, without launching the game, and checks
 * the translations for gaps, text left in English and straight apostrophes. The level names
 * gathered from the word files are turned into terms and looked up in each language's map.
 * English, the first entry of kLanguages, is what the other languages are compared with.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/base/json.h"
#include "engine/base/languages.h"
#include "engine/io/files.h"
#include "word/format/level_list.h"
#include "word/format/word_file.h"

namespace tessara {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

// A language without a file gives an empty map, which the theme test reports as a missing term for
// each theme.
Texts bakedTexts(const Language& language) {
  const auto file = readFile(bakedFolder() / "game/text" / (std::string(language.code) + ".json"));
  Texts texts;
  if (!file) return texts;
  const Json object = parseJson(*file);
  for (const auto& [term, text] : object.items()) texts[term] = text.get<std::string>();
  return texts;
}

// The built-in levels, the gift box event's and those that only the level bundle brings.
std::vector<std::string> bakedThemes() {
  std::vector<std::string> themes;
  for (const fs::path& folder : {bakedFolder() / "game" / kBuiltInLevels, bakedFolder() / "game" / kGiftBoxLevels,
                                 bakedFolder() / "staging/levels" / kLevelBundleName / kBundleLevels})
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".txt") themes.push_back(readWordFile(*readFile(entry.path())).levelName);
  return themes;
}

TEST(Terms, EveryLevelsThemeIsTranslatedIntoEveryLanguage) {
  const std::vector<std::string> themes = bakedThemes();
  // With few or no themes found, the loops below would pass without checking much.
  ASSERT_GT(themes.size(), 400u);
  const Texts english = bakedTexts(kLanguages[0]);
  for (const Language& language : kLanguages) {
    const Texts texts = bakedTexts(language);
    // Counts the themes whose text differs from the English. With 410 themes, more than 369 must
    // differ.
    int translated = 0;
    for (const std::string& theme : themes) {
      const auto found = texts.find(themeTerm(theme));
      if (found == texts.end()) {
        ADD_FAILURE() << language.name << " has no term for " << theme;
        continue;
      }
      if (found->second != english.at(themeTerm(theme))) ++translated;
    }
    // A few names are the same in both languages ("Halloween", "Sushi Bar"); most are not.
    if (&language != &kLanguages[0]) EXPECT_GT(translated, int(themes.size()) * 9 / 10) << language.name;
  }
}

TEST(Terms, TheEventsScreensClosingWordsAreTranslated) {
  const Texts english = bakedTexts(kLanguages[0]);
  // Pins the wording that the loop compares with: if the English changed, an untranslated text
  // would no longer be recognised.
  ASSERT_EQ(english.at("Events/stayTuned"), "Stay tuned for more Events");
  for (const Language& language : kLanguages)
    if (&language != &kLanguages[0]) EXPECT_NE(bakedTexts(language)["Events/stayTuned"], "Stay tuned for more Events");
}

// Each language writes its apostrophes the typographic way: English "I’m", French "l’heure", Turkish "Eva’nın".
TEST(Terms, NoTextUsesAStraightApostrophe) {
  for (const Language& language : kLanguages)
    for (const auto& [term, text] : bakedTexts(language))
      EXPECT_EQ(text.find('\''), std::string::npos) << language.name << " " << term << ": " << text;
  // Shows that there are apostrophes to check, as texts that had lost them would also pass the
  // loop above.
  int curly = 0;
  for (const auto& [term, text] : bakedTexts(kLanguages[0])) curly += text.find("’") != std::string::npos;
  EXPECT_GT(curly, 20);
}

}  // namespace
}  // namespace tessara
