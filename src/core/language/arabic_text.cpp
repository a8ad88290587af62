#include "core/language/arabic_text.h"

#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/base/languages.h"

namespace tessara {

namespace {
bool arabicChosen() { return GameConstants::Language == "Arabic"; }
}  // namespace

void ArabicTextAlignment::onFirstFrame() {
  if (!arabicChosen()) return;
  Text& text = node().require<Text>();
  text.align = Text::Align::Right;
  text.verticalAlign = Text::VerticalAlign::Top;
}

void LanguageAlignment::onCreate() {
  const Text& text = node().require<Text>();
  originalAnchor = {text.align, text.verticalAlign};
}

void LanguageAlignment::onEnable() {
  Text& text = node().require<Text>();
  const bool upperLeft = originalAnchor == std::pair{Text::Align::Left, Text::VerticalAlign::Top};
  std::tie(text.align, text.verticalAlign) =
      arabicChosen() ? std::pair{Text::Align::Right, upperLeft ? Text::VerticalAlign::Top : Text::VerticalAlign::Middle}
                     : originalAnchor;
}

std::string DynamicText::Translate(std::string_view key) { return DontDestroy::Translate(key); }

void DynamicText::onCreate() {
  if (!languageNamed("Arabic")) node().require<Text>().setText(Translate(keyId));
}

}  // namespace tessara
