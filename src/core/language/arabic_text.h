#pragma once

#include "engine/fwd.h"
#include "engine/ui/text.h"

namespace tessara {

// Components that adapt the text on their node to Arabic.

// Aligns it to the upper right, once.
class ArabicTextAlignment : public Component {
  void onFirstFrame() override;
};

// Aligns it to the right, or as it was built, each time it is shown.
class LanguageAlignment : public Component {
 private:
  void onCreate() override;
  void onEnable() override;

  std::pair<Text::Align, Text::VerticalAlign> originalAnchor;
};

// Sets the texts of its row from right to left in Arabic, and as they were built otherwise, each time it is shown.
class LanguageReadingOrder : public Component {
 private:
  void onEnable() override;

  bool reversed_ = false;
};

// Fills it from a term, but only in a game whose languages lack Arabic.
class DynamicText : public Component {
 public:
  explicit DynamicText(std::string term) : keyId(std::move(term)) {}
  static std::string Translate(std::string_view key);

 private:
  void onCreate() override;

  std::string keyId;
};

}  // namespace tessara
