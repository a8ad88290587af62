// Makes the host's dictionary from WordNet: one file for each initial, of lines "word TAB part of speech TAB value".
// The value is a definition, or "=" and the base word of an irregular form.
#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>
#include <map>

#include "bake/bakers.h"
#include "bake/oven.h"
#include "engine/base/strings.h"

namespace tessara::bake {
namespace {

constexpr const char* kWordNet = "/usr/share/wordnet";
constexpr const char* kVersion = "2";
constexpr int kSensesEach = 10;               // for each part of speech
constexpr std::string_view kPeople = "18 n";  // the category that follows a synonym set's offset

// One part of speech of one word.
struct Usage {
  int frequency = 0;
  std::string lines;
};
using Entries = std::map<std::string, std::vector<Usage>>;

bool isPlainWord(const std::string& word) {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string readWordNet(const std::string& name) { return readSource(Path(kWordNet) / name); }

// A synonym set's line in a data file, which is found by its byte offset.
std::string_view synsetAt(std::string_view data, const std::string& offset) {
  data.remove_prefix(std::stoul(offset));
  return data.substr(0, data.find('\n'));
}

// The gloss without its examples.
std::string definitionOf(std::string_view synset) {
  const std::string_view gloss = synset.substr(synset.find('|') + 1);
  std::string text = trim(gloss.substr(0, gloss.find('"')));
  while (text.ends_with(';') || text.ends_with(':') || text.ends_with(',') || text.ends_with(' ')) text.pop_back();
  return text;
}

// By its wording, or by the kind of usage that it is filed under.
bool isOffensive(std::string_view synset, std::string_view nouns) {
  static const RE2 coarse(
      "(?i)offensive (term|name|word|slang)|obscen|vulgar|derogat|disparag|\\bslur|slang|street name|sexual|\\bsex\\b|"
      "intercourse|prostitut|genital|penis|unattractive");
  static const RE2 usagePointer(";u (\\d{8}) n");
  if (RE2::PartialMatch(definitionOf(synset), coarse)) return true;
  re2::StringPiece rest(synset.data(), synset.size());
  for (std::string offset; RE2::FindAndConsume(&rest, usagePointer, &offset);) {
    const std::string_view usage = synsetAt(nouns, offset);
    if (RE2::PartialMatch(std::string(usage.substr(0, usage.find('|'))), coarse)) return true;
  }
  return false;
}

void addSenses(Entries& entries, const std::string& file, const std::string& partOfSpeech, const std::string& nouns) {
  const std::string data = readWordNet("data." + file);
  for (const std::string& line : linesOf(readWordNet("index." + file))) {
    // word, kind, sense count, ..., count of senses met in real texts, and an offset for each sense, commonest first.
    const auto fields = split(line, ' ');
    const std::string& word = fields.front();
    if (!isPlainWord(word)) continue;
    const auto offsets = fields.end() - std::stoi(fields.at(2));
    std::vector<std::string_view> senses;
    Usage usage{std::stoi(offsets[-1])};
    for (auto offset = offsets; offset != fields.end(); ++offset) {
      const auto synset = synsetAt(data, *offset);
      // A rare sense that names a kind of person is mostly an insult.
      const bool rare = offset - offsets >= std::max(1, usage.frequency);
      if (!(rare && synset.substr(9, 4) == kPeople) && !isOffensive(synset, nouns)) senses.push_back(synset);
    }
    // Names, which are written with a capital, come last.
    std::ranges::stable_partition(senses,
                                  [&](auto synset) { return contains(synset.substr(0, synset.find('|')), word); });
    senses.resize(std::min<std::size_t>(senses.size(), kSensesEach));
    for (const auto synset : senses)
      usage.lines += fmt::format("{}\t{}\t{}\n", word, partOfSpeech, definitionOf(synset));
    entries[word].push_back(std::move(usage));
  }
}

void addIrregularForms(Entries& entries, const std::string& file, const std::string& partOfSpeech) {
  for (const std::string& line : linesOf(readWordNet(file + ".exc")))
    if (const auto words = split(line, ' '); isPlainWord(words.at(0)) && isPlainWord(words.at(1)))
      entries[words[0]].push_back({0, fmt::format("{}\t{}\t={}\n", words[0], partOfSpeech, words[1])});
}

// WordNet's licence, which heads each of its files, must go with every copy.
std::string licenceOf(const std::string& data) { return data.substr(0, data.find("\n0") + 1); }

void makeDictionary(const std::vector<Path>& outputs) {
  const std::string nouns = readWordNet("data.noun");
  Entries entries;
  for (const auto& [file, partOfSpeech] :
       {std::pair{"noun", "noun"}, {"verb", "verb"}, {"adj", "adjective"}, {"adv", "adverb"}}) {
    addSenses(entries, file, partOfSpeech, nouns);
    addIrregularForms(entries, file, partOfSpeech);
  }
  std::vector<std::string> files(outputs.size());
  files.back() = licenceOf(nouns);
  for (auto& [word, usages] : entries) {
    std::ranges::stable_sort(usages, std::greater{}, &Usage::frequency);
    for (const Usage& usage : usages) files[word.front() - 'a'] += usage.lines;
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) writeOutput(outputs[i], files[i]);
}

}  // namespace

void addDictionary(Oven& oven) {
  std::vector<Path> outputs;
  for (char initial = 'a'; initial <= 'z'; ++initial)
    outputs.push_back(oven.host() / "dictionary" / fmt::format("{}.txt", initial));
  outputs.push_back(oven.host() / "dictionary" / "LICENSE");
  oven.add({outputs, kVersion, [outputs] { makeDictionary(outputs); }});
}

}  // namespace tessara::bake
