/*
 * Builds one merged map of texts for the current language, from which all translations are
 * answered. Each language has three layers, the shipped file, the installed bundle's file and the
 * imported sheets, and English lies beneath the current language. Changing the language,
 * installing a bundle or importing a sheet alters a layer or the choice of language, then has
 * reload() merge anew and signal the change. The parsed files are cached per language.
 */
#include "engine/io/localisation.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/io/bundle.h"
#include "engine/io/resources.h"
#include "engine/io/store.h"

namespace tessara {
namespace {

constexpr std::string_view kLanguageKey = "Localisation.Language";

std::string fileOf(const Language& language) { return "text/" + std::string(language.code) + ".json"; }

// Read unordered: the ordered kind searches its keys one by one, which a whole language is too long for.
template <class Texts>
void overlay(Texts& texts, const std::optional<std::string>& file) {
  // A missing or malformed file parses to something that is no object, without throwing, and so
  // leaves the texts as they were.
  const auto object = nlohmann::json::parse(file.value_or(""), nullptr, false);
  if (!object.is_object()) return;
  // Empty texts are skipped, so that an untranslated term does not hide the text of a lower layer.
  for (const auto& [term, text] : object.items())
    if (text.is_string() && !text.template get_ref<const std::string&>().empty()) texts[term] = text;
}

// Goes through the sheet once, switching `quoted` at each lone quote. Inside quotes, commas and
// line breaks belong to the cell: a,"b,""c""" gives the cells a and b,"c". There is always at
// least one row with one cell, even for an empty sheet.
std::vector<std::vector<std::string>> readCsv(std::string_view sheet) {
  std::vector<std::vector<std::string>> rows{{""}};
  bool quoted = false;
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    const char c = sheet[i];
    if (quoted && sheet.substr(i, 2) == "\"\"")
      rows.back().back() += sheet[i++];
    else if (c == '"')
      quoted = !quoted;
    else if (!quoted && c == ',')
      rows.back().emplace_back();
    else if (!quoted && c == '\n')
      rows.push_back({""});
    else if (c != '\r')
      rows.back().back() += c;
  }
  return rows;
}

}  // namespace

Localisation::Localisation(Store& store, const Resources& resources)
    : store_(store), resources_(resources), language_(languageNamed(store.getText(kLanguageKey))) {
  if (!language_) language_ = &kLanguages[0];
  reload();
}

// The reference points into texts_, which reload() clears, so it must not be held across a change
// of language, an install or an import.
const std::string& Localisation::translate(std::string_view term) const {
  static const std::string kMissing;
  const auto found = texts_.find(term);
  return found == texts_.end() ? kMissing : found->second;
}

std::string Localisation::translateCount(std::string_view term, long long count) const {
  const auto formOf = [&](PluralForm form) -> const std::string& {
    return translate(std::string(term) + "#" + std::string(nameOf(form)));
  };
  // The form follows the current language's plural rule even where the text itself falls back to
  // English, which may lack that form; the "other" form then steps in.
  const std::string& own = formOf(pluralFormOf(language_->plural, count));
  return replaceAll(own.empty() ? formOf(PluralForm::Other) : own, "XX", std::to_string(count));
}

bool Localisation::setLanguage(std::string_view name) {
  const Language* wanted = languageNamed(name);
  if (!wanted) return false;
  store_.setText(kLanguageKey, std::string(name));
  // Choosing the current language again still stores the name but neither merges nor signals.
  if (std::exchange(language_, wanted) != wanted) reload();
  return true;
}

bool Localisation::holdsTexts(const Bundle& bundle, const Language& language) {
  const auto holds = [&bundle](const Language& each) {
    Texts texts;
    overlay(texts, bundle.read(fileOf(each)));
    return !texts.empty();
  };
  return holds(kLanguages[0]) && (&language == &kLanguages[0] || holds(language));
}

bool Localisation::install(std::shared_ptr<Bundle> bundle) {
  if (!bundle) return false;
  // English is read before anything is replaced, so that a refused bundle leaves the present one
  // in use.
  Texts english;
  overlay(english, bundle->read(fileOf(kLanguages[0])));
  if (english.empty()) return false;
  bundle_ = std::move(bundle);
  // Drops what was cached from an earlier bundle. Other languages are read when first needed.
  fromBundle_ = {{&kLanguages[0], std::move(english)}};
  reload();
  return true;
}

const Localisation::Texts& Localisation::shippedTexts(const Language& language) {
  // A mount can change which file a name leads to, so the cache lasts for one generation only. It
  // starts at -1, which no generation equals.
  if (std::exchange(shippedGeneration_, resources_.generation()) != resources_.generation()) shipped_.clear();
  const auto [place, added] = shipped_.try_emplace(&language);
  // The entry exists even when the file is missing, so a failed read is not repeated.
  if (added) overlay(place->second, resources_.read(fileOf(language)));
  return place->second;
}

// Needs an installed bundle, which reload() checks before calling.
const Localisation::Texts& Localisation::bundleTexts(const Language& language) {
  const auto [place, added] = fromBundle_.try_emplace(&language);
  if (added) overlay(place->second, bundle_->read(fileOf(language)));
  return place->second;
}

int Localisation::importCsv(std::string_view sheet) {
  const auto rows = readCsv(sheet);
  int taken = 0;
  for (std::size_t column = 1; column < rows[0].size(); ++column) {
    const Language* language = languageNamed(trim(rows[0][column]));
    // A column whose heading names no known language is passed over whole.
    for (std::size_t row = 1; language && row < rows.size(); ++row) {
      // Rows may be shorter than the heading row, as is the one-cell row after a final line break.
      if (column >= rows[row].size() || rows[row][column].empty()) continue;
      imported_[language][rows[row][0]] = rows[row][column];
      ++taken;
    }
  }
  reload();
  return taken;
}

void Localisation::reload() {
  texts_.clear();
  const auto take = [this](const Texts& layer) {
    for (const auto& [term, text] : layer) texts_[term] = text;
  };
  // Later layers win, and the language counts before the source: a shipped text in the current
  // language beats an imported English one. When English is the current language, the break keeps
  // it from being merged twice.
  for (const Language* language : {&kLanguages[0], language_}) {
    take(shippedTexts(*language));
    if (bundle_) take(bundleTexts(*language));
    take(imported_[language]);
    if (language == language_) break;
  }
  // Comes last, so that listeners already find the new texts.
  changed();
}

}  // namespace tessara
