#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIStoryCanvasHandler;

// What "Language" holds for a language of kLanguages, and the way back. An unknown value gives no position.
std::string storedLanguageValue(int position);
std::optional<int> languagePosition(std::string_view storedValue);
// Shows the texts in the language that the saved state names.
void applyStoredLanguage();

// A grid of languages in the order of kLanguages. The current one's button takes no tap.
class LanguagePicker : public Component {
 public:
  std::vector<Ref<Button>> allButtons;

  virtual void Select(int position);
  virtual void UpdateButtons() = 0;

 protected:
  void MarkCurrent(int position);
};

// A picker that remembers the number of the chosen button, and closes with the back key.
class NumberedLanguagePicker : public LanguagePicker {
 public:
  void Select(int position) override;
  void UpdateButtons() override;
  void OnEnterAnimation();
  void OnExitAnimation() { setActive(false); }
  virtual void OnClickCloseButton() = 0;

 private:
  void onFrame() override;

  int buttonNumber = 0;
};

// The picker of the scene "Language", opened from the settings.
class UILanguageHandler : public NumberedLanguagePicker {
 public:
  void OnClickCloseButton() override;

 private:
  void onFirstFrame() override { OnEnterAnimation(); }
  static void UpdateDownloadText();
};

// The picker among a room's own panels.
class UIStoryLanguageHandler : public NumberedLanguagePicker {
 public:
  void OnInitialise(UIStoryCanvasHandler& canvas);
  void OnClickCloseButton() override;

 private:
  Ref<UIStoryCanvasHandler> storyCanvasHandler;
};

// The older start menu's picker, which lacks Polish and Thai and marks the stored language.
class SelectLanguage : public LanguagePicker {
 public:
  static constexpr int kOffered = 14;

  void UpdateButtons() override;
  void Exit();

 private:
  void onFirstFrame() override { UpdateButtons(); }
};

void buildLanguageScene(Node& root);
// The scene "OlderLanguage".
void buildOlderLanguageScene(Node& root);
// On a hidden node.
UIStoryLanguageHandler& buildStoryLanguage(Node& parent);

}  // namespace tessara
