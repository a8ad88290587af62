/*
 * Runs the settings panel inside a room. Opening it redraws the slashes from GameConstants, and
 * each switch changes its value first and then redraws them the same way. Closing it, or going on
 * to languages or more games, hides this panel and enters the next one through the room's canvas
 * handler.
 */
#include "core/legacy/ui_story_settings_handler.h"

#include "cloud/cross_promotion/more_games_panels.h"
#include "cloud/leaderboard/leaderboard_manager.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/language/language_pickers.h"
#include "core/settings/outreach.h"
#include "core/settings/volume_switches.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"

namespace tessara {

void UIStorySettingsHandler::OnInitialise(UIStoryCanvasHandler& canvas) {
  storyCanvasHandler = canvas;
  OnExitAnimation();
}

void UIStorySettingsHandler::OnEnterAnimation() {
  ShowView(*settingsPanel);
  // The marks are read afresh on every opening, since the values are global and may have changed
  // while the panel was closed.
  UpdateMarks();
  setActive(true);
}

void UIStorySettingsHandler::onFrame() {
  const auto& prefs = KivoPlayerPrefs::instance;
  // The order matters: takeBackKey comes last, so the key isn't taken while the conflict panel is
  // up.
  if ((prefs && prefs->conflictPanel->activeSelf()) || !takeBackKey()) return;
  // Back goes one step at a time: from a note to the main view, and from the main view to the
  // room's HUD.
  settingsPanel->activeSelf() ? OnClickCloseButton() : OnClickOkayButton();
}

void UIStorySettingsHandler::ShowView(const Node& view) {
  // Compares addresses, so the view passed in must be one of these three nodes; another node would
  // leave all of them hidden.
  for (const auto& each : {settingsPanel, rateNote, feedbackNote}) each->setActive(each.get() == &view);
}

void UIStorySettingsHandler::UpdateMarks() {
  sfxSlashRectTransform->setActive(showsAsOff(GameConstants::SFXVolume));
  musicSlashRectTransform->setActive(showsAsOff(GameConstants::MusicVolume));
  notificationSlashRectTransform->setActive(!GameConstants::Notification);
}

void UIStorySettingsHandler::OnClickCloseButton() {
  OnExitAnimation();
  storyCanvasHandler->storyHUDHandler->OnEnterAnimation();
}

void UIStorySettingsHandler::OnClickSoundButton() {
  toggleSfxVolume();
  UpdateMarks();
}

void UIStorySettingsHandler::OnClickMusicButton() {
  toggleMusicVolume();
  UpdateMarks();
}

void UIStorySettingsHandler::OnClickNotificationButton() {
  GameConstants::Notification = !GameConstants::Notification;
  UpdateMarks();
}

void UIStorySettingsHandler::OnClickLeaderboardButton() { LeaderboardManager::ShowLeaderboard(); }

void UIStorySettingsHandler::OnClickRateUsButton() {
  openLink(settings().olderStoreLink);
  // The thank-you note comes one second after the link is opened, without knowing whether the
  // player rated.
  after(1, [this] { OnEnterRateNote(); });
}

void UIStorySettingsHandler::OnClickFeedbackButton() {
  after(1, [this] { OnEnterFeedbackNote(); });
  AudioManager::PlayOneShot(Sound::BUTTON);
  openLink(settings().roomFeedbackForm);
}

void UIStorySettingsHandler::OnClickLikeUsButton() { openLink(settings().roomSocialPage); }

void UIStorySettingsHandler::OnClickShareButton() { shareGame(); }

void UIStorySettingsHandler::OnClickLanguageButton() {
  OnExitAnimation();
  storyCanvasHandler->languageHandler->OnEnterAnimation();
}

void UIStorySettingsHandler::OnClickMoreGamesButton() {
  OnExitAnimation();
  storyCanvasHandler->moreGamesHandler->OnEnterAnimation();
}

void UIStorySettingsHandler::OnClickFacebookButton() {
  // An empty user ID means signed out, so this one button signs out or in depending on the ID.
  if (KivoPlayerPrefs::facebookUserID != "") return KivoPlayerPrefs::FacebookLogout();
  KivoPlayerPrefs::FacebookLogin();
}

void UIStorySettingsHandler::OnClickSyncButton() { KivoPlayerPrefs::FacebookLogin(); }

}  // namespace tessara
