#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/languages.h"
#include "engine/base/signal.h"

namespace tessara {

class Bundle;
class Resources;
class Store;

// Texts by term, in the current language, which is remembered across launches.
class Localisation {
 public:
  Localisation(Store& store, const Resources& resources);

  // English when the language lacks the term; empty when English does too.
  const std::string& translate(std::string_view term) const;
  bool hasTerm(std::string_view term) const { return !translate(term).empty(); }
  // A counted term is stored once for each form of its language, as "term#one", "term#few" and so on. Gives the form
  // that the count takes, or else the "other" one, with "XX" replaced by the count; empty when there is neither.
  std::string translateCount(std::string_view term, long long count) const;

  const Language& language() const { return *language_; }
  // False, with nothing changed, for a name that is not in kLanguages.
  bool setLanguage(std::string_view name);
  Signal<> changed;

  // Takes a bundle's texts over the built-in ones. False, with nothing changed, when it has none.
  bool install(std::shared_ptr<Bundle> bundle);
  // The bundle holds English, and the given language, each as a whole file of texts.
  static bool holdsTexts(const Bundle& bundle, const Language& language = kLanguages[0]);
  // Takes a sheet's texts over all others. Its first column holds the terms, and its first row the languages' names.
  // Gives the number of texts taken.
  int importCsv(std::string_view sheet);

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  void reload();
  const Texts& shippedTexts(const Language& language);
  const Texts& bundleTexts(const Language& language);

  Store& store_;
  const Resources& resources_;
  const Language* language_;
  std::shared_ptr<Bundle> bundle_;
  // Each file is read once: a whole language takes milliseconds to read.
  std::map<const Language*, Texts> shipped_, fromBundle_;
  int shippedGeneration_ = -1;
  std::map<const Language*, Texts> imported_;
  Texts texts_;
};

Localisation& localisation();

}  // namespace tessara
