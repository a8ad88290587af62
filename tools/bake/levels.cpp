// Checks the level sources (one level a line: "In the Garden: TULIP DAISY LILY") and bakes their word files, their
// boards, the level bundle's contents and the bonus words.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>
#include <unordered_set>

#include "bake/bakers.h"
#include "bake/oven.h"
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "word/format/board_generator.h"
#include "word/format/level_list.h"

namespace tessara::bake {
namespace {

// Change it with the board template or the generator.
constexpr const char* kBoardsVersion = "boards 1";
// The level's ID is added to this, so a board comes out the same on each bake. The seed is no part
// of the recipe: after changing it, change kBoardsVersion too, or the old boards stay.
constexpr std::uint64_t kSeed = 0x7e55a2a;
constexpr int kFirstEventId = 10001;
// What the answer grid shows at a size that can be read.
constexpr int kShortestWord = 3, kLongestWord = 10;
constexpr const char* kScowl = "/usr/share/dict/scowl";
constexpr int kCommonSizes[] = {10, 20, 35};
constexpr int kRarerSizes[] = {40, 50, 55, 60};
constexpr int kChallengePositions[] = {34,  46,  50,  52,  53,  58,  66,  71,  73,  80,  87,  94,  101, 107,
                                       113, 119, 125, 135, 140, 145, 146, 152, 154, 155, 157, 158, 160, 161,
                                       163, 165, 168, 170, 173, 176, 180, 181, 184, 185, 186, 189};

using WordSet = std::unordered_set<std::string>;

// A file that does not exist counts as empty, so names.txt and blocked_words.txt may be left out.
// A '#' marks a comment only in the first column.
Words contentLines(const Path& file) {
  Words lines = std::filesystem::exists(file) ? linesOf(readSource(file)) : Words{};
  std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
  return lines;
}

Words wordsIn(std::string_view line) {
  Words words = split(line, ' ');
  std::erase(words, "");
  return words;
}

// Words are put in upper case to match the level sources. faultIn does not convert a level's
// words, so one written in lower case is refused as unknown.
WordSet wordsInFile(const Path& file) {
  const Words words = wordsIn(toUpper(join(contentLines(file), " ")));
  return {words.begin(), words.end()};
}

// The list is kept in ROT13, so that nobody has to read it.
WordSet blockedWords(const Path& file) {
  WordSet words;
  for (std::string word : wordsInFile(file)) {
    // wordsInFile gives upper case, so the shift stays within A to Z as long as the file holds
    // only letters: N is 13, and (13 + 13) % 26 is 0, which gives A.
    for (char& c : word) c = static_cast<char>('A' + (c - 'A' + 13) % 26);
    words.insert(word);
  }
  return words;
}

// The letter test runs before toUpper, so that entries with a capital or an apostrophe, such as
// names and possessives, are left out.
WordSet scowlWords(std::span<const int> sizes) {
  WordSet words;
  for (const char* dialect : {"english", "american"})
    for (int size : sizes)
      for (const std::string& word : linesOf(readSource(fmt::format("{}/{}-words.{}", kScowl, dialect, size))))
        if (std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
          words.insert(toUpper(word));
  return words;
}

// A level's theme is shown in the player's language, so each needs a term. The bake of the texts sees that every
// language has it.
constexpr const char* kThemeTerms = "text/themes/en.json";

WordSet termsIn(const Path& file) {
  WordSet terms;
  if (const Json object = parseJson(readSource(file)); object.is_object())
    for (const auto& [term, text] : object.items()) terms.insert(term);
  return terms;
}

// Reads level sources, and refuses a level that is misspelt, offensive, unplayable or on a theme already used.
class LevelReader {
 public:
  explicit LevelReader(const Path& folder)
      : common_(scowlWords(kCommonSizes)),
        rarer_(scowlWords(kRarerSizes)),
        names_(wordsInFile(folder / "names.txt")),
        blocked_(blockedWords(folder / "blocked_words.txt")),
        themeTerms_(termsIn(folder.parent_path() / kThemeTerms)) {}

  // Levels come in the order of sorted paths, then of lines. addLevels numbers them in that order,
  // so a line put in the middle shifts the IDs, and so the boards, of those after it.
  std::vector<WordFile> read(const Path& folder) {
    std::vector<WordFile> levels;
    for (const Path& file : filesUnder(folder, ".txt"))
      for (const std::string& line : contentLines(file)) {
        // The last colon splits the line, so a theme may contain one: "Tea: Hot: MINT" has the
        // theme "Tea: Hot".
        const auto colon = line.rfind(':');
        if (colon == line.npos) throw SourceError(file, "no colon in \"" + line + "\"");
        levels.push_back({trim(line.substr(0, colon)), wordsIn(line.substr(colon + 1))});
        if (const std::string fault = faultIn(levels.back()); !fault.empty())
          throw SourceError(file, levels.back().levelName + ": " + fault);
      }
    return levels;
  }

  // Sorted because a hash set has no fixed order, and this text is also its job's recipe, which
  // must stay equal from run to run for the job to be skipped.
  std::string bonusList() const {
    Words words;
    for (const std::string& word : common_)
      if (countOf(word) >= kShortestWord && !blocked_.contains(word)) words.push_back(word);
    std::sort(words.begin(), words.end());
    return join(words, "\n") + "\n";
  }

 private:
  // Returns an empty string for a good level. The theme is recorded as it is tested, so a second
  // call for the same level would find it repeated. themes_ lasts as long as the reader, which
  // keeps a theme unique across main, bundle and event levels.
  std::string faultIn(const WordFile& level) {
    if (!themes_.insert(toUpper(level.levelName)).second) return "the theme is repeated";
    if (!themeTerms_.contains(themeTerm(level.levelName)))
      return std::string("the theme has no term in ") + kThemeTerms;
    for (const std::string& word : level.words) {
      if (!common_.contains(word) && !rarer_.contains(word) && !names_.contains(word))
        return word + " is neither in the dictionary nor in names.txt";
      if (blocked_.contains(word)) return word + " is blocked";
      if (countOf(word) < kShortestWord || countOf(word) > kLongestWord) return word + " is too short or too long";
    }
    return faultInWords(level.words);
  }

  WordSet common_, rarer_, names_, blocked_, themes_, themeTerms_;
};

// The level's two files go into each of the folders.
void addLevel(Oven& oven, const WordFile& level, const LevelList::Entry& entry, const std::vector<Path>& folders) {
  // Word files take the even places and boards the odd ones, which the writing loop in the job
  // relies on.
  std::vector<Path> outputs;
  for (const Path& folder : folders)
    outputs.insert(outputs.end(), {folder / (entry.name + ".txt"), folder / positionFileName(entry.name)});
  const std::string wordFile = writeWordFile(level);
  // The job runs after append has moved on, so it captures copies: entry refers into a vector that
  // may move as it grows.
  oven.add({outputs, kBoardsVersion + wordFile, [=] {
              Random random(kSeed + entry.ID);
              const std::string positions = makePositionFile(level.words, random);
              // Checked before anything is written: a bad board gets no stamp, so the next bake
              // tries it again.
              if (const std::string fault = faultInPositionFile(positions, level.words); !fault.empty())
                throw SourceError(outputs[1], fault);
              for (int i = 0; i < countOf(outputs); ++i) writeOutput(outputs[i], i % 2 == 0 ? wordFile : positions);
            }});
}

void addText(Oven& oven, const Path& output, const std::string& text) {
  oven.add({{output}, text, [=] { writeOutput(output, text); }});
}

}  // namespace

// Sources are read and checked here, on the calling thread, so a bad level throws before its job
// is queued. Making the boards and writing the files are left to the oven.
void addLevels(Oven& oven) {
  const Path sources = oven.assets() / "levels";
  const Path builtIn = oven.game() / kBuiltInLevels;
  const Path bundle = oven.staging() / "levels" / kLevelBundleName / kBundleLevels;
  const Path giftBox = oven.game() / kGiftBoxLevels;
  LevelReader reader(sources);

  LevelList list{.packsData = {{"Grand Tour", 0}},
                 .challengeLevelIndexs = {std::begin(kChallengePositions), std::end(kChallengePositions)}};
  const auto append = [&](LevelList& to, int firstId, const Path& source, const std::vector<Path>& folders) {
    for (const WordFile& level : reader.read(source)) {
      // IDs go on from what the list already holds: after 200 main levels the first bundle level
      // is 201, though firstId is 1 again. Names are padded to three digits, as in Level007.
      const int id = firstId + countOf(to.allLevel);
      to.allLevel.push_back({id, fmt::format("Level{:03}", id)});
      addLevel(oven, level, to.allLevel.back(), folders);
    }
    addText(oven, folders[0] / kLevelListFile, writeLevelList(to));
  };
  // The order matters: the built-in list is written while it holds just the main levels, and the
  // bundle's list once it holds both sets.
  append(list, 1, sources / "main", {builtIn, bundle});
  append(list, 1, sources / "bundle", {bundle});
  LevelList eventList;
  append(eventList, kFirstEventId, sources / "event", {giftBox});
  addText(oven, oven.game() / kBonusWords, reader.bonusList());
}

}  // namespace tessara::bake
