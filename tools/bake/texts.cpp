// Merges assets/text/FEATURE/LANGUAGE.json into one file for each language, and checks the translations.
#include <re2/re2.h>

#include <set>

#include "bake/bakers.h"
#include "bake/oven.h"
#include "bake/rooms/room_source.h"
#include "engine/base/json.h"
#include "engine/base/languages.h"
#include "engine/base/strings.h"

namespace tessara::bake {
namespace {

// Keeps the file beside the text so that a later check can name where a fault lies.
struct Entry {
  std::string text;
  Path file;
};
using Terms = std::map<std::string, Entry>;

Terms readLanguage(const std::vector<Path>& files, const Language& language) {
  Terms terms;
  for (const Path& file : files) {
    // The file's name gives its language, so the files of all features for one language land in
    // one map.
    if (file.stem() != language.code) continue;
    const Json object = parseJson(readSource(file));
    if (!object.is_object()) throw SourceError(file, "not a JSON object");
    for (const auto& [term, text] : object.items()) {
      if (asText(text).empty()) throw SourceError(file, "\"" + term + "\" has no text");
      // try_emplace leaves an earlier entry in place and returns it, so a term may stand in
      // several files as long as its text is the same.
      const Entry& first = terms.try_emplace(term, Entry{text, file}).first->second;
      if (first.text != asText(text))
        throw SourceError(file, "\"" + term + "\" has another text in " + first.file.string());
    }
  }
  return terms;
}

// The code replaces these inside a text: "XX", "{0}", and in some texts a number. So every number must survive.
void checkPlaceholders(const std::string& term, const std::string& english, const Entry& translation) {
  static const RE2 kPlaceholder(R"((XX|\{\w*\}|\d+))");
  re2::StringPiece rest(english);
  // Takes each placeholder whole: "{0} of 12" looks for {0} and then for 12. Their order in the
  // translation is free, as languages differ in word order.
  for (std::string placeholder; RE2::FindAndConsume(&rest, kPlaceholder, &placeholder);)
    if (!contains(translation.text, placeholder))
      throw SourceError(translation.file, "\"" + term + "\" has lost its " + placeholder);
}

// A counted term is stored as "term#form", once for each form that counts take in the language.
bool isCounted(const std::string& term) { return contains(term, "#"); }
std::string baseOf(const std::string& term) { return term.substr(0, term.find('#')); }

// Works both ways: first each translated form must belong to a term that English counts and be one
// that the language uses, then every form the language uses must be there. If formsOf gives three
// forms and English has two, the translation still needs all three.
void checkCounted(const Terms& english, const Terms& translated, const Language& language) {
  std::set<std::string> bases;
  for (const auto& [term, entry] : english)
    if (isCounted(term)) bases.insert(baseOf(term));
  for (const auto& [term, entry] : translated) {
    if (!isCounted(term)) continue;
    const std::string form = term.substr(term.find('#') + 1);
    const bool known =
        std::ranges::any_of(formsOf(language.plural), [&](PluralForm each) { return nameOf(each) == form; });
    if (!bases.contains(baseOf(term)) || !known)
      throw SourceError(entry.file, "\"" + term + "\" is no form that " + std::string(language.name) + " counts in");
  }
  for (const std::string& base : bases) {
    const auto other = english.find(base + "#other");
    // The other form is the yardstick for the placeholders of every form, since a language may
    // have forms that English lacks.
    if (other == english.end()) throw SourceError(english.begin()->second.file, "\"" + base + "\" has no other form");
    for (const PluralForm form : formsOf(language.plural)) {
      const std::string term = base + "#" + std::string(nameOf(form));
      const auto found = translated.find(term);
      if (found == translated.end())
        throw SourceError(other->second.file, "\"" + term + "\" is missing in " + std::string(language.name));
      checkPlaceholders(term, other->second.text, found->second);
    }
  }
}

void check(const Terms& english, const Terms& translated, const Language& language) {
  for (const auto& [term, entry] : english) {
    if (isCounted(term)) continue;
    if (const auto found = translated.find(term); found != translated.end())
      checkPlaceholders(term, entry.text, found->second);
    else
      throw SourceError(entry.file, "\"" + term + "\" is missing in " + std::string(language.name));
  }
  checkCounted(english, translated, language);
}

}  // namespace

void addTexts(Oven& oven) {
  const auto files = filesUnder(oven.assets() / "text", ".json");
  const Terms english = readLanguage(files, kLanguages[0]);
  const auto furnitureTerms = sharedFurnitureTerms(oven);
  for (const Language& language : kLanguages) {
    Terms terms = readLanguage(files, language);
    // English is checked against itself as well, which proves that it has all its own counted
    // forms.
    check(english, terms, language);
    for (const auto& [term, shared] : furnitureTerms) {
      if (!english.contains(shared))
        throw SourceError(oven.assets() / "text/furniture/en.json", "lacks \"" + shared + "\"");
      // Added after the check, which thus sees only terms from the files. The furniture term gets
      // the shared term's text, in place of any it had.
      if (terms.contains(shared)) terms[term] = terms[shared];
    }
    // Starts as an object, because a default value would be written as null if there were no
    // terms. Its keys are sorted, so the order of the files does not change the bytes.
    nlohmann::json merged = nlohmann::json::object();
    for (const auto& [term, entry] : terms) merged[term] = entry.text;
    const std::string bytes = merged.dump(), name = "text/" + std::string(language.code) + ".json";
    for (const Path& output : {oven.game() / name, oven.staging() / "language/language" / name})
      oven.add({{output}, bytes, [=] { writeOutput(output, bytes); }});
  }
}

}  // namespace tessara::bake
