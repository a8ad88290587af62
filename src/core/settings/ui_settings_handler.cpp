/*
 * Turns taps on the settings screen into stored changes, outgoing links and scene switches. For a
 * switch, the tap is logged, the stored value flips and UpdateMarks redraws the slashes from what
 * is stored. Links out of the game are preceded by Leaving(true), while closing or moving to
 * another scene passes false. The like button's fallback is shared state, cancelled on pause, on
 * exit and when the web page opens.
 */
#include "core/settings/ui_settings_handler.h"

#include "analytics/analytics_handler.h"
#include "cloud/leaderboard/leaderboard_manager.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/menu/ui_menu_handler.h"
#include "core/settings/outreach.h"
#include "core/settings/volume_switches.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/screen/ui_manager.h"
#include "word/screen/word_gui.h"

namespace tessara {

void UISettingsHandler::onFirstFrame() {
  analytics().LogFirebaseEvent_Impression("settings.panel");
  OpenAccountRows();
  versionNumText->setText("Version " + settings().appVersion);
  ShowView(View::Settings);
  UpdateMarks();
  if (UIManager::instance && !WordGui::instance) {
    UIStoryCanvasHandler::instance->storyHUDHandler->OnExitAnimation();
    UIManager::instance->HideAll();
  }
}

// One of the three nodes ends up active, whichever was shown before. sharePanel is outside this
// choice and belongs to ShowHideShare.
void UISettingsHandler::ShowView(View view) {
  settingsPanel->setActive(view == View::Settings);
  rateNote->setActive(view == View::RateNote);
  feedbackNote->setActive(view == View::FeedbackNote);
}

void UISettingsHandler::UpdateMarks() {
  // Each setting has two slash nodes, set together; a stored 0 shows them and 1 hides them.
  for (const auto& mark : {sfxSlashRectTransform, sfxSlashRectTransform2})
    mark->setActive(showsAsOff(GameConstants::SFXVolume));
  for (const auto& mark : {musicSlashRectTransform, musicSlashRectTransform2})
    mark->setActive(showsAsOff(GameConstants::MusicVolume));
  for (const auto& mark : {notificationSlashRectTransform, notificationSlashRectTransform2})
    mark->setActive(!GameConstants::Notification);
}

// Clears shareOn either way, so a pause caused by a link is not reported as a share.
// OnClickShareButton sets the flag itself and does not call this.
void UISettingsHandler::Leaving(bool leaving) {
  shareOn = false;
  forcePauseInterstitial(leaving);
}

void UISettingsHandler::OnExitAnimation() {
  // The fallback's callback holds a raw this, so it is cancelled before the component's scene is
  // unloaded.
  cancelSocialFallback(*this);
  setActive(false);
  scenes().unload(node().scene());
}

void UISettingsHandler::OnClickCloseButton() {
  analytics().LogFirebaseEvent_ButtonTap("close");
  Leaving(false);
  AudioManager::PlayOneShot(Sound::CrossButton);
  if (auto& room = UIManager::instance) {
    room->HideSelectOptions();
    if (auto& quests = QuestManager::instance) quests->CheckIfAnyQuestIsCompleted();
  }
  // The menu has precedence: the story HUD re-enters only when there is no MenuManager.
  if (auto& menu = MenuManager::instance) {
    menu->menuCanvasHandler->menuHandler->OnEnterAnimation();
  } else if (auto& canvas = UIStoryCanvasHandler::instance) {
    analytics().LogFirebaseEvent_Impression("panel");
    canvas->storyHUDHandler->OnEnterAnimation();
  }
  OnExitAnimation();
}

void UISettingsHandler::OnClickSoundButton() {
  analytics().LogFirebaseEvent_ButtonTap("sfx");
  toggleSfxVolume();
  UpdateMarks();
}

void UISettingsHandler::OnClickMusicButton() {
  analytics().LogFirebaseEvent_ButtonTap("music");
  toggleMusicVolume();
  UpdateMarks();
}

void UISettingsHandler::OnClickNotificationButton() {
  analytics().LogFirebaseEvent_ButtonTap("notification");
  GameConstants::Notification = !GameConstants::Notification;
  UpdateMarks();
}

// This panel's scene is unloaded before the next is requested, so add no use of its nodes after
// OnExitAnimation.
void UISettingsHandler::GiveWayTo(const std::string& scene) {
  Leaving(false);
  OnExitAnimation();
  scenes().loadAdditive(scene);
}

void UISettingsHandler::OnClickLanguageButton() { GiveWayTo("Language"); }

void UISettingsHandler::OnClickMoreGamesButton() {
  analytics().LogFirebaseEvent_ButtonTap("moregames");
  GiveWayTo("MoreGames");
}

void UISettingsHandler::OnClickLeaderboardButton() { LeaderboardManager::ShowLeaderboard(); }

void UISettingsHandler::OnClickRateUsButton() {
  analytics().LogFirebaseEvent_ButtonTap("rate");
  Leaving(true);
  // Stays hidden until OnClickOkayButton shows it again, so the player passes through the
  // thank-you note before closing.
  closeButton->setActive(false);
  openLink(settings().storePage);
  after(1, [this] { OnEnterRateNote(); });
}

void UISettingsHandler::OnClickFeedbackButton() {
  analytics().LogFirebaseEvent_ButtonTap("feedback");
  Leaving(true);
  closeButton->setActive(false);
  // Progress counts from the tap; whether a form is sent is not checked.
  QuestManager::AddProgressForTask(QuestManager::AllQuests::FEEDBACK, 1);
  after(1, [this] { OnEnterFeedbackNote(); });
  openLink(settings().feedbackForm);
}

void UISettingsHandler::OnEnterRateNote() {
  ShowView(View::RateNote);
  analytics().LogFirebaseEvent_Impression("rate.thankyou.panel");
}

void UISettingsHandler::OnEnterFeedbackNote() {
  ShowView(View::FeedbackNote);
  analytics().LogFirebaseEvent_Impression("feedback.thankyou.panel");
}

void UISettingsHandler::OnClickOkayButton() {
  analytics().LogFirebaseEvent_ButtonTap("okay");
  AudioManager::PlayOneShot(Sound::BUTTON);
  ShowView(View::Settings);
  closeButton->setActive(true);
  analytics().LogFirebaseEvent_Impression("settings.panel");
}

void UISettingsHandler::OnClickPrivacyPolicy() {
  analytics().LogFirebaseEvent_ButtonTap("privacy");
  Leaving(true);
  openLink(settings().privacyPolicy);
}

void UISettingsHandler::OnClickLikeUsButton() {
  analytics().LogFirebaseEvent_ButtonTap("likeus");
  Leaving(true);
  // The lambda is the fallback to the web page; onPause cancels it once the game is left.
  openSocialApp(*this, [this] { FacebookWebPage(); });
}

void UISettingsHandler::FacebookWebPage() {
  cancelSocialFallback(*this);
  Leaving(true);
  openLink(settings().socialPage);
}

void UISettingsHandler::ShowHideShare(bool show) {
  AudioManager::PlayOneShot(Sound::BUTTON);
  // The close button and the share panel swap places. settingsPanel stays as it is, so hiding the
  // share panel logs the settings impression again.
  closeButton->setActive(!show);
  sharePanel->setActive(show);
  analytics().LogFirebaseEvent_Impression(show ? "share.panel" : "settings.panel");
}

void UISettingsHandler::OnClickShareButton() {
  analytics().LogFirebaseEvent_ButtonTap("share");
  // Set before the routine starts, so that a pause during the share finds it set.
  shareOn = true;
  QuestManager::AddProgressForTask(QuestManager::AllQuests::SHARE_GAME, 1);
  start(Share());
}

Routine UISettingsHandler::Share() {
  co_await endOfFrame();
  // Runs after a wait but still reads shareImage, so the component has to outlive the frame.
  shareGame(writeSharePicture(shareImage));
}

void UISettingsHandler::onPause(bool paused) {
  if (!paused) return;
  cancelSocialFallback(*this);
  countShareOnLeaving(shareOn);
}

void UISettingsHandler::FirebaseEventForButton(const std::string& parameter) {
  // Dropped while several fingers touch; the click handlers above log directly, without this
  // filter.
  if (!multiTouching()) analytics().LogFirebaseEvent_ButtonTap(parameter);
}

void UISettingsHandler::FirebaseEventForImpression(const std::string& parameter) {
  if (!multiTouching()) analytics().LogFirebaseEvent_Impression(parameter);
}

}  // namespace tessara
