/*
 * Holds the fixed table of languages, tying each one's English name to its code, its name for
 * itself and the rule that picks its plural forms. Code finds an entry by the English name and
 * keeps a pointer into the table, which lasts as long as the program.
 */
#pragma once

#include <string_view>

#include "engine/base/plural.h"

namespace tessara {

struct Language {
  // The key that languageNamed looks up, so it must be unique in the table.
  std::string_view name;
  std::string_view code;  // names its text files, and picks the fonts' regional forms
  std::string_view ownName;
  PluralRule plural;
};

inline constexpr Language kLanguages[] = {
    {"English", "en", "English", PluralRule::OneOther},
    {"French", "fr", "Français", PluralRule::ZeroOneOther},
    {"Portuguese", "pt", "Português", PluralRule::ZeroOneOther},
    {"German", "de", "Deutsch", PluralRule::OneOther},
    {"Spanish", "es", "Español", PluralRule::OneOther},
    {"Indonesian", "id", "Bahasa Indonesia", PluralRule::Invariable},
    {"Italian", "it", "Italiano", PluralRule::OneOther},
    {"Russian", "ru", "Русский", PluralRule::EastSlavic},
    {"Japanese", "ja", "日本語", PluralRule::Invariable},
    {"Arabic", "ar", "العربية", PluralRule::Arabic},
    {"Chinese Traditional", "zh-tw", "繁體中文", PluralRule::Invariable},
    {"Chinese", "zh-cn", "简体中文", PluralRule::Invariable},
    {"Korean", "ko", "한국어", PluralRule::Invariable},
    {"Turkish", "tr", "Türkçe", PluralRule::OneOther},
    {"Polish", "pl", "Polski", PluralRule::Polish},
    {"Thai", "th", "ไทย", PluralRule::Invariable},
};

// The match is exact, case included: "French" is found, "french" gives null, which callers must
// expect.
constexpr const Language* languageNamed(std::string_view name) {
  for (const Language& language : kLanguages)
    if (language.name == name) return &language;
  return nullptr;
}

}  // namespace tessara
