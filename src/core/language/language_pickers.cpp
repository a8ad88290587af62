/*
 * Stores the chosen language, shows the texts in it and marks its button. A tap runs Select, which
 * ends in the virtual UpdateButtons: the numbered pickers mark the button number they saved, the
 * older one looks up the stored language. Positions are those of kLanguages throughout, so
 * allButtons must keep that order.
 */
#include "core/language/language_pickers.h"

#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/legacy/main_menu.h"
#include "core/legacy/settingss.h"
#include "core/legacy/ui_story_settings_handler.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "engine/base/strings.h"
#include "engine/io/localisation.h"
#include "engine/prelude.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/stories/ui_story_handler.h"

namespace tessara {

std::string storedLanguageValue(int position) { return replaceAll(at(kLanguages, position).name, " ", ""); }

// Compares with the same form, without spaces, that Select stores, so that a stored choice leads
// back to its position.
std::optional<int> languagePosition(std::string_view storedValue) {
  if (storedValue == "ChineseSimplified") storedValue = "Chinese";
  for (int position = 0; position < countOf(kLanguages); ++position)
    if (storedLanguageValue(position) == storedValue) return position;
  return std::nullopt;
}

void applyStoredLanguage() {
  // An unknown value leaves the current language as it is.
  if (const auto position = languagePosition(GameConstants::Language.get()))
    localisation().setLanguage(kLanguages[*position].name);
}

void LanguagePicker::Select(int position) {
  AudioManager::PlayOneShot(Sound::BUTTON);
  // Stored first, because applyStoredLanguage and the older picker's UpdateButtons both read the
  // value back.
  GameConstants::Language = storedLanguageValue(position);
  applyStoredLanguage();
  UpdateButtons();
}

void LanguagePicker::MarkCurrent(int position) {
  // A position without a button, such as -1, leaves them all open to taps.
  for (int i = 0; i < countOf(allButtons); ++i) allButtons[i]->setInteractable(i != position);
}

void NumberedLanguagePicker::Select(int position) {
  // Set before the base call, which reaches UpdateButtons and there saves and marks this number.
  buttonNumber = position;
  LanguagePicker::Select(position);
}

void NumberedLanguagePicker::UpdateButtons() {
  GameConstants::LanguageButtonNumber = buttonNumber;
  MarkCurrent(buttonNumber);
}

void NumberedLanguagePicker::OnEnterAnimation() {
  // Read again at each opening, since another numbered picker may have saved a different choice.
  buttonNumber = GameConstants::LanguageButtonNumber;
  UpdateButtons();
  setActive(true);
}

void NumberedLanguagePicker::onFrame() {
  if (takeBackKey()) OnClickCloseButton();
}

void UILanguageHandler::OnClickCloseButton() {
  KivoPlayerPrefs::SetInt("LanguageSet", 1);
  OnExitAnimation();
  UpdateDownloadText();
  scenes().loadAdditive("Settings");
  scenes().unload(node().scene());
}

void UILanguageHandler::UpdateDownloadText() {
  if (auto& menu = MenuManager::instance) menu->menuCanvasHandler->storyHandler->UpdateDownload();
}

void UIStoryLanguageHandler::OnInitialise(UIStoryCanvasHandler& canvas) {
  // OnClickCloseButton goes back to the settings through this canvas, so it must be set before the
  // picker can be closed.
  storyCanvasHandler = canvas;
  OnExitAnimation();
}

void UIStoryLanguageHandler::OnClickCloseButton() {
  OnExitAnimation();
  storyCanvasHandler->settingsHandler->OnEnterAnimation();
}

void SelectLanguage::UpdateButtons() { MarkCurrent(languagePosition(GameConstants::Language.get()).value_or(-1)); }

void SelectLanguage::Exit() {
  // Brings back what lay under the picker. The settings come first, and the menu's buttons return
  // only when no settings are open.
  if (Settingss::instance)
    Settingss::instance->settingsPanel->setActive(true);
  else if (MainMenu::instance)
    MainMenu::instance->buttonsContainer->setActive(true);
  AudioManager::PlayOneShot(Sound::BUTTON);
  scenes().unload(node().scene());
}

}  // namespace tessara
