/*
 * Builds the language dialog for the three pickers. buildPicker adds the picker component, fills
 * its grid and connects the close button; the callers choose the picker type, the number of
 * languages and the method that closes it.
 */
#include "core/effects/ui_tweens.h"
#include "core/language/language_pickers.h"
#include "engine/base/languages.h"
#include "engine/prelude.h"
#include "theme/theme.h"

namespace tessara {

namespace {

using namespace theme;

// Each language is written in its own script, so that a player who cannot read the current one finds theirs.
template <class Picker>
Picker& buildPicker(Node& parent, int languages, void (Picker::*close)()) {
  const Dialog made = dialog(parent, "Language picker", "settings/language", {1640, 800});
  Picker& picker = made.root.add<Picker>();
  Node& cells = grid(made.panel, "Languages", {0, -20}, 4, 22);
  for (int i = 0; i < languages; ++i) {
    const Language& language = kLanguages[i];
    Button& choice =
        button(cells, std::string(language.name), literal(std::string(language.ownName)), {}, Tone::Cream, {356, 124});
    labelOf(choice).fontSize = 44;
    labelOf(choice).wrap = false;
    // This tone is the mark of the current language: MarkCurrent disables that button, which turns
    // it gold.
    setDisabledTone(choice, Tone::Gold);
    // The index is captured by value, as the loop goes on changing it. Buttons are pushed in the
    // same order, so allButtons[i] is the one that selects position i.
    choice.onClick.add(&picker, [&picker, i] { picker.Select(i); });
    picker.allButtons.push_back(choice);
  }
  // Decided by the picker's type: SelectLanguage derives straight from LanguagePicker and goes
  // without the bounce.
  if (std::derived_from<Picker, NumberedLanguagePicker>) addPressBounce(*made.close, true);
  made.close->onClick.add(picker, close);
  return picker;
}

}  // namespace

void buildLanguageScene(Node& root) {
  root.add<Canvas>(order::kPanel);
  buildPicker(root, countOf(kLanguages), &UILanguageHandler::OnClickCloseButton);
}

void buildOlderLanguageScene(Node& root) {
  root.add<Canvas>(order::kPanel);
  // Takes the first 14 entries of kLanguages, so what this picker leaves out must stand after
  // them.
  buildPicker(root, SelectLanguage::kOffered, &SelectLanguage::Exit);
}

UIStoryLanguageHandler& buildStoryLanguage(Node& parent) {
  auto& picker = buildPicker(parent, countOf(kLanguages), &UIStoryLanguageHandler::OnClickCloseButton);
  picker.setActive(false);
  return picker;
}

}  // namespace tessara
