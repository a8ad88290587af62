/*
 * Holds the references and tap handlers of a settings scene. The scene builder fills the node
 * references, and onFirstFrame and the handlers then use them without null checks, so they have to
 * be set before the first frame.
 */
#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// The older start menu's settings panel.
class Settingss : public Component {
 public:
  static inline Ref<Settingss> instance;

  Ref<Node> settingsPanel, inlinewebView, line, sharePanel, syncPanel, creditsPanel;
  Ref<Node> sfxOnButton, sfxOffButton, musicOnButton, musicOffButton;
  Ref<Text> signInStatus;
  std::string shareImage;

  void ToggleSFX();
  void ToggleMusic();
  void feedback();
  void feedbackClose();
  void likeus();
  void MoreGames();
  void ExitSettings();
  void ShowLeaderboard();
  void HideSync() { syncPanel->setActive(false); }
  void OpenShare() { ShowInPlaceOfMainView(*sharePanel, true); }
  void CloseShare() { ShowInPlaceOfMainView(*sharePanel, false); }
  void Share();
  // SharePicture is a coroutine, so it has to be handed to start.
  void ScreenshotSaved() { start(SharePicture()); }
  void SelectLanguage();
  void ShoHideCredits(bool show);
  void SignInOut() {}

 private:
  void onCreate() override { instance = this; }
  void onFirstFrame() override;
  void UpdateSwitches();
  // Gives the view and the main panel opposite states, so the two are never both active after a
  // call.
  void ShowInPlaceOfMainView(Node& view, bool show);
  Routine SharePicture();
};

// The scene "OlderSettings".
void buildOlderSettingsScene(Node& root);

}  // namespace tessara
