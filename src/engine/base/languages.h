#pragma once

#include <string_view>

namespace tessara {

struct Language {
  std::string_view name;
  std::string_view code;  // names its text files, and picks the fonts' regional forms
  std::string_view ownName;
};

inline constexpr Language kLanguages[] = {
    {"English", "en", "English"},
    {"French", "fr", "Français"},
    {"Portuguese", "pt", "Português"},
    {"German", "de", "Deutsch"},
    {"Spanish", "es", "Español"},
    {"Indonesian", "id", "Bahasa Indonesia"},
    {"Italian", "it", "Italiano"},
    {"Russian", "ru", "Русский"},
    {"Japanese", "ja", "日本語"},
    {"Arabic", "ar", "العربية"},
    {"Chinese Traditional", "zh-tw", "繁體中文"},
    {"Chinese", "zh-cn", "简体中文"},
    {"Korean", "ko", "한국어"},
    {"Turkish", "tr", "Türkçe"},
    {"Polish", "pl", "Polski"},
    {"Thai", "th", "ไทย"},
};

constexpr const Language* languageNamed(std::string_view name) {
  for (const Language& language : kLanguages)
    if (language.name == name) return &language;
  return nullptr;
}

}  // namespace tessara
