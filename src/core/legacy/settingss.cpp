/*
 * Handles the taps of a settings panel that lives in a scene of its own. Opening it hides the
 * start menu's buttons, and ExitSettings brings them back and unloads the scene. Volumes are read
 * from GameConstants, and each toggle changes the volume first and then redraws both on/off pairs
 * from it.
 */
#include "core/legacy/settingss.h"

#include "analytics/events_helper.h"
#include "cloud/leaderboard/leaderboard_manager.h"
#include "core/audio/audio_manager.h"
#include "core/legacy/main_menu.h"
#include "core/settings/outreach.h"
#include "core/settings/volume_switches.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "platform/sharing.h"

namespace tessara {
namespace {

void click() { AudioManager::PlayOneShot(Sound::BUTTON); }

void showMenuButtons(bool show) {
  // The scene may run without a start menu, in which case there are no buttons to show or hide.
  if (auto& menu = MainMenu::instance) menu->buttonsContainer->setActive(show);
}

// The two calls use opposite tests of one volume, so exactly one button of the pair is active.
void showSwitch(Node& onButton, Node& offButton, float volume) {
  onButton.setActive(!showsAsOff(volume));
  offButton.setActive(showsAsOff(volume));
}

}  // namespace

void Settingss::onFirstFrame() {
  showMenuButtons(false);
  UpdateSwitches();
  signInStatus->node().parent()->setActive(false);
  line->setActive(true);
}

void Settingss::UpdateSwitches() {
  showSwitch(*musicOnButton, *musicOffButton, GameConstants::MusicVolume);
  showSwitch(*sfxOnButton, *sfxOffButton, GameConstants::SFXVolume);
}

void Settingss::ShowInPlaceOfMainView(Node& view, bool show) {
  view.setActive(show);
  settingsPanel->setActive(!show);
}

void Settingss::ToggleSFX() {
  click();
  toggleSfxVolume();
  UpdateSwitches();
}

void Settingss::ToggleMusic() {
  click();
  toggleMusicVolume();
  UpdateSwitches();
}

void Settingss::feedback() {
  click();
  openLink(settings().feedbackForm);
}

void Settingss::feedbackClose() {
  click();
  inlinewebView->setActive(false);
}

void Settingss::likeus() { openLink(settings().socialPage); }

void Settingss::MoreGames() {
  settingsPanel->setActive(false);
  click();
  scenes().loadAdditive("MoreGames");
}

void Settingss::ExitSettings() {
  showMenuButtons(true);
  click();
  scenes().unload(node().scene());
  // Takes the panel off the screen even if the unload takes longer than this frame.
  node().require<Canvas>().setEnabled(false);
}

void Settingss::ShowLeaderboard() { LeaderboardManager::ShowLeaderboard(); }

void Settingss::Share() {
  // Brings the main view back before the sharing routine starts; the link and picture go out at
  // the end of the frame.
  CloseShare();
  ScreenshotSaved();
  EventsHelper::LogEventGA("share_button");
}

Routine Settingss::SharePicture() {
  co_await endOfFrame();
  shareGameLink(settings().olderShareLink, writeSharePicture(shareImage));
}

void Settingss::SelectLanguage() {
  settingsPanel->setActive(false);
  scenes().loadAdditive("OlderLanguage");
}

void Settingss::ShoHideCredits(bool show) {
  click();
  ShowInPlaceOfMainView(*creditsPanel, show);
}

}  // namespace tessara
