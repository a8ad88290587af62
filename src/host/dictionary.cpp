/*
 * Finds a word's definitions in text files, one for each initial, and gives them as JSON. The word
 * cut from a request path is widened to a list of candidate base words, then the entries of each
 * candidate are read and filtered. An entry whose value begins with '=' names a base word instead
 * of defining anything. No state is kept between lookups.
 */
#include "host/dictionary.h"

#include <algorithm>
#include <set>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"

namespace tessara {
namespace {

// A base word, and the part of speech it must be (empty: any).
using Base = std::pair<std::string, std::string>;

constexpr int kMostDefinitions = 20;

struct Ending {
  std::string_view partOfSpeech, suffix, replacement;
};

// Several rows can fit one word, and each gives a candidate: "making" leads to both "make" and
// "mak". A candidate that the files lack adds nothing, so wrong guesses cost only a lookup.
constexpr Ending kEndings[] = {
    {"noun", "s", ""},       {"noun", "ses", "s"},      {"noun", "xes", "x"},    {"noun", "zes", "z"},
    {"noun", "ches", "ch"},  {"noun", "shes", "sh"},    {"noun", "men", "man"},  {"noun", "ies", "y"},
    {"verb", "s", ""},       {"verb", "ies", "y"},      {"verb", "es", ""},      {"verb", "ed", "e"},
    {"verb", "ed", ""},      {"verb", "ing", "e"},      {"verb", "ing", ""},     {"adjective", "er", "e"},
    {"adjective", "er", ""}, {"adjective", "est", "e"}, {"adjective", "est", ""}};

// The word's lines in its initial's file, each as {part of speech, value}. See tools/bake/dictionary.cpp.
std::vector<std::pair<std::string, std::string>> entriesOf(const std::string& word,
                                                           const std::filesystem::path& folder) {
  std::vector<std::pair<std::string, std::string>> entries;
  // The added newline lets the first line match the same pattern as the rest. The tab in the
  // pattern keeps "cat" from matching the line of "cats". A file that cannot be read counts as
  // empty.
  const std::string file = "\n" + readFile(folder / "dictionary" / (word.substr(0, 1) + ".txt")).value_or("");
  const std::string start = "\n" + word + "\t";
  for (auto at = file.find(start); at != file.npos; at = file.find(start, at + 1)) {
    const auto from = at + start.size();
    // On a last line without a newline, find gives npos; the length is then larger than what is
    // left, and substr stops at the end.
    const auto fields = split(std::string_view(file).substr(from, file.find('\n', from) - from), '\t');
    if (fields.size() == 2) entries.emplace_back(fields[0], fields[1]);
  }
  return entries;
}

std::vector<Base> basesOf(const std::string& word, const std::filesystem::path& folder) {
  // The word itself comes first and takes any part of speech, so its own definitions lead the
  // result and are the last to be cut.
  std::vector<Base> bases{{word, ""}};
  // Only one step is followed: a base word's own '=' entries are skipped later, so entries that
  // point at each other cannot loop.
  for (const auto& [partOfSpeech, value] : entriesOf(word, folder))
    if (value.starts_with('=')) bases.emplace_back(value.substr(1), partOfSpeech);
  for (const auto& [partOfSpeech, suffix, replacement] : kEndings) {
    // Shorter stems, and "ss", only lead to chance matches: "bed" is no form of "be", nor "boss" of "bos".
    if (!word.ends_with(suffix) || word.ends_with("ss")) continue;
    const std::string stem = word.substr(0, word.size() - suffix.size()).append(replacement);
    if (stem.size() >= 3) bases.emplace_back(stem, partOfSpeech);
  }
  return bases;
}

}  // namespace

std::optional<std::string> wordAskedFor(std::string_view path) {
  constexpr std::string_view kBefore = "dictionary/v4/word.json/", kAfter = "/definitions";
  if (!path.starts_with(kBefore)) return {};
  path.remove_prefix(kBefore.size());
  if (!path.ends_with(kAfter)) return {};
  path.remove_suffix(kAfter.size());
  return std::string(path);
}

std::optional<std::string> definitionsOf(const std::string& word, const std::filesystem::path& hostFolder) {
  // Upper case, hyphens and accents give none. Since the word's initial becomes a file name, this
  // also keeps separators and dots out of the path.
  if (word.empty() || !std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; })) return {};
  Json definitions = Json::array();
  std::set<std::string> given;
  // The insert comes last in the condition, so a text turned down for its part of speech is not
  // marked as given and can still come from another base. The set also drops repeats when two
  // endings lead to the same stem.
  for (const auto& [base, wanted] : basesOf(word, hostFolder))
    for (const auto& [partOfSpeech, text] : entriesOf(base, hostFolder))
      if (!text.starts_with('=') && (wanted.empty() || wanted == partOfSpeech) && given.insert(text).second)
        definitions.push_back({{"text", " " + text}, {"partOfSpeech", partOfSpeech}});
  if (definitions.empty()) return {};
  if (definitions.size() > kMostDefinitions)
    definitions.erase(definitions.begin() + kMostDefinitions, definitions.end());
  return writeJson(definitions);
}

}  // namespace tessara
