/*
 * Builds two dictionary dialogs of one layout, for the level's answers and for its extra words.
 * buildDictionary wires the widgets into the panel component, which does the browsing. Cards come
 * later: the panel calls buildCard through its card field when a word first needs one.
 */
#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"
#include "theme/theme.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/screen/scene_parts.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

constexpr Vec2 kWellSize{1180, 520};

// Each card scrolls by itself, so that a word is always met at its first definition.
void buildCard(Node& node) {
  // The view is 1110 by 484, the well less a margin. The label starts at that size, and
  // WordCard::Fill later sets its height to suit the text, which may then be taller than the view.
  const Vec2 view = kWellSize - Vec2{70, 36};
  Node& content = *theme::scrollList(node, "Scroll", {}, view).content;
  Text& text = theme::label(content, "Definitions", "", {}, view, 38, theme::Style::Body);
  text.minFontSize = 0;
  text.align = Text::Align::Left;
  text.verticalAlign = Text::VerticalAlign::Top;
  node.add<WordCard>().txt = text;
}

template <class Panel>
Panel& buildDictionary(Node& parent, const char* name) {
  const theme::Dialog dialog = theme::dialog(parent, name, "word/dictionary", {1320, 900});
  // The root is hidden before the panel is added, because the panel's onEnable opens the
  // dictionary and uses the fields that are wired below.
  Panel& panel = dialog.root.hide().template add<Panel>();
  panel.currentWord = theme::label(dialog.panel, "Word", "", {0, 300}, {900, 96}, 76);
  panel.container = theme::inset(dialog.panel, "Cards", {0, -20}, kWellSize);
  panel.card = buildCard;
  panel.fetching = theme::spinner(*panel.container, {}, 120, theme::kPlum);
  panel.counterText = theme::label(dialog.panel, "Counter", "", {0, -345}, {200, 60}, 46);
  panel.prevButton = theme::iconButton(dialog.panel, "Previous Word", "nav/left", {-180, -350}, theme::Tone::Plum, 96);
  panel.prevButton->onClick.add(panel, &DictionaryPanel::Prev);
  panel.nextButton = theme::iconButton(dialog.panel, "Next Word", "nav/right", {180, -350}, theme::Tone::Plum, 96);
  panel.nextButton->onClick.add(panel, &DictionaryPanel::Next);
  panel.closeButtonObject = dialog.close->node();
  // Closing goes through ExitWord, which sounds and logs the tap before the panel's own Close
  // hides the dialog.
  dialog.close->onClick.add(panel, &DictionaryPanel::ExitWord);
  pressOnBackKeyUnlessPrompting(*dialog.close);
  return panel;
}

}  // namespace

void buildDictionaries(Node& parent, const WordScene& scene) {
  scene.gui.wordnick = buildDictionary<WordnikManager>(parent, "Dictionary Panel");
  scene.gui.wordnickExtra = buildDictionary<WordnikManagerExtraWords>(parent, "Extra Dictionary Panel");
}

}  // namespace tessara
