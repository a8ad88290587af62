/*
 * Turns text alignment and row order round when the stored language is Arabic. One component
 * decides once, on its first frame; the others decide again at each enable, so a change of
 * language reaches them the next time their node is shown.
 */
#include "core/language/arabic_text.h"

#include <vector>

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
  // Only a text built upper left keeps its height in Arabic. An upper centre one goes to the
  // middle right.
  const bool upperLeft = originalAnchor == std::pair{Text::Align::Left, Text::VerticalAlign::Top};
  std::tie(text.align, text.verticalAlign) =
      arabicChosen() ? std::pair{Text::Align::Right, upperLeft ? Text::VerticalAlign::Top : Text::VerticalAlign::Middle}
                     : originalAnchor;
}

void LanguageReadingOrder::onEnable() {
  // Nothing to do while the row already stands as the language wants it. Otherwise it is turned
  // once more, and two turns give back the order and alignments it was built with.
  if (reversed_ == arabicChosen()) return;
  reversed_ = !reversed_;
  // Copied first, because setSiblingIndex reorders the list being walked.
  std::vector<Node*> children;
  for (const auto& child : node().children()) children.push_back(child.get());
  // For A, B, C this puts C at 0, B at 1 and A at 2.
  for (int i = 0; i < std::ssize(children); ++i) {
    Node& child = *children[children.size() - 1 - i];
    child.setSiblingIndex(i);
    // What leant towards its neighbour goes on leaning towards it.
    if (Text* text = child.get<Text>(); text && text->align != Text::Align::Centre)
      text->align = text->align == Text::Align::Left ? Text::Align::Right : Text::Align::Left;
  }
}

std::string DynamicText::Translate(std::string_view key) { return DontDestroy::Translate(key); }

void DynamicText::onCreate() {
  if (!languageNamed("Arabic")) node().require<Text>().setText(Translate(keyId));
}

}  // namespace tessara
