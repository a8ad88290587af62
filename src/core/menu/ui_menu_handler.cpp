/*
 * Runs the main menu panel: entry resets and shows its buttons, exit hides them, and taps lead to
 * other panels, scenes or services. Play chooses between the tutorial introduction, the first
 * story and ResumeStory, which either re-enters the saved room or opens the story panel. The
 * shareOn flag carries a share tap over to the next pause, and Leaving clears it while setting the
 * interstitial pause, so entry and exit both start from a clean state.
 */
#include "core/menu/ui_menu_handler.h"

#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "cloud/leaderboard/leaderboard_manager.h"
#include "content/asset_bundle_gui.h"
#include "core/adapters/input_guards.h"
#include "core/developer/update_manager.h"
#include "core/menu/menu_dialogs.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/settings/outreach.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rewards/daily_login/daily_reward_handler.h"
#include "rewards/events/ui.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/hud/once_ever.h"
#include "rooms/screen/ui_manager.h"
#include "rooms/stories/ui_story_handler.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {

void UIMenuHandler::OnInitialise(MenuManager& manager) {
  MenuPanel::OnInitialise(manager);
  HideButtons();
  // The introduction's creation sets up the onboarding's pointer, which is also needed when it is never shown.
  tutorialUI->setActive(true);
  tutorialUI->setActive(false);
}

void UIMenuHandler::HideButtons() {
  for (const auto& button : {playButtonRectElement, settingButtonRectElement, leaderboardButtonRectElement,
                             shareButtonRectElement, ratingButtonRectElement})
    button->setActive(false);
}

void UIMenuHandler::Leaving(bool leaving) {
  // Cleared even when leaving is true, so that going out to rate the game isn't counted as a share
  // made earlier.
  shareOn = false;
  forcePauseInterstitial(leaving);
}

void UIMenuHandler::OnEnterAnimation() {
  analytics().SetStoryPanelType(EStoryPanelType::main);
  analytics().SetGamePanelType(EGamePanelType::menu);
  Leaving(false);
  GameConstants::currentScreen = EScreenType::Menu;
  HideButtons();
  setActive(true);
  playButtonRectElement->setActive(true);
  // These three wait for the second launch: at a NewGameLaunchCounter of 1 the player sees Play
  // alone, at 2 all four.
  for (const auto& button : {settingButtonRectElement, shareButtonRectElement, ratingButtonRectElement})
    button->setActive(GameConstants::NewGameLaunchCounter > 1);
  after(0.5, CheckQuestInvoke);
  analytics().LogFirebaseEvent_Impression("panel");
}

void UIMenuHandler::OnExitAnimation() {
  Leaving(false);
  HideButtons();
  setActive(false);
}

void UIMenuHandler::CheckQuestInvoke() {
  auto& quests = QuestManager::instance;
  if (!quests) return;
  // Quest results may show when no room UI exists, no daily reward is in the scenes and the
  // room-complete panel is down. A null UIManager counts as not clear, so the notification is
  // hidden.
  const bool roomIsClear = !UI::instance && !scenes().find<DailyRewardHandler>() && UIManager::instance &&
                           !UIManager::instance->roomCompletePanel->activeSelf();
  roomIsClear ? quests->CheckIfAnyQuestIsCompleted() : quests->HideNotification();
}

void UIMenuHandler::OnClickPlayButton() {
  if (auto& ads = MobileAdHandler::instance) ads->RequestEveryKind();
  OnExitAnimation();
  // Past onboarding, play resumes. During it, a nonzero TutorialStep goes straight to story one,
  // and step 0 shows the introduction.
  if (!UIStoryHandler::Onboarding()) {
    analytics().LogFirebaseEvent_ButtonTap("play");
    ResumeStory();
  } else if (GameConstants::TutorialStep != 0) {
    analytics().LogFirebaseEvent_ButtonTap("play");
    canvas().storyHandler->OnClickEnterStoryOne();
  } else {
    // Set before the node is activated, so the introduction fades in from nothing over 0.4 seconds
    // instead of appearing at full strength first.
    tutorialUI->alpha = 0;
    tutorialUI->setActive(true);
    tween::fade(*tutorialUI, 1, 0.4f);
  }
  if (onceEver("playbuttonEvent")) EventsHelper::LogEvent("playbutton");
}

void UIMenuHandler::ResumeStory() {
  const std::string room = GameConstants::ActiveStorySceneName;
  const auto& bundles = AssetBundleGUI::instance;
  // A damaged save, or the cloud record of a later version, may name a room that does not exist.
  const bool missing = bundles && bundles->IsAssetBundleAvailable(room) ? !bundles->IsAssetBundleDownloaded(room)
                                                                        : !scenes().canLoad(room);
  // Direct entry needs all three: an ActiveSceneValue of 1, an unfinished room and a room that is
  // present. Otherwise the player picks from the story panel.
  if (GameConstants::ActiveSceneValue != 1 || GameConstants::NormalRoomCompleted || missing)
    canvas().storyHandler->OnEnterAnimation();
  else
    canvas().storyHandler->EnterStory();
}

void UIMenuHandler::OnClickSettingButton() {
  analytics().LogFirebaseEvent_ButtonTap("settings");
  OnExitAnimation();
  scenes().loadAdditive("Settings");
}

void UIMenuHandler::OnClickLeaderboardButton() { LeaderboardManager::ShowLeaderboard(); }

void UIMenuHandler::OnClickShareButton() {
  analytics().LogFirebaseEvent_ButtonTap("share");
  // Set before the sheet opens, so a pause that the sheet brings about finds it. The tap adds 1 to
  // the quest here and that pause adds 1 more, so a share that leaves the app counts 2.
  shareOn = true;
  QuestManager::AddProgressForTask(QuestManager::AllQuests::SHARE_GAME, 1);
  shareGame();
}

void UIMenuHandler::onPause(bool paused) {
  if (paused) countShareOnLeaving(shareOn);
}

void UIMenuHandler::OnClickRatingButton() {
  analytics().LogFirebaseEvent_ButtonTap("rate");
  // The advert pause is set before the link opens, ready for the player's return. It lasts until
  // ShowRateNote or another exit calls Leaving(false).
  Leaving(true);
  after(1, [this] { ShowRateNote(); });
  openLink(settings().storePage);
}

void UIMenuHandler::ShowRateNote() {
  // The player has moved on within the second, and the note's Okay would open this panel over another.
  if (!activeSelf()) return;
  OnExitAnimation();
  rateNote->setActive(true);
  analytics().LogFirebaseEvent_Impression("rate.thankyou.panel");
}

void UIMenuHandler::OkayOnRateNote() {
  analytics().LogFirebaseEvent_ButtonTap("okay");
  // ShowRateNote closed the whole panel, so Okay has to enter it again in full.
  OnEnterAnimation();
  rateNote->setActive(false);
}

void UIMenuHandler::OnClickExitButton() {
  analytics().LogFirebaseEvent_ButtonTap("quit");
  AskToQuit();
}

void UIMenuHandler::AskToQuit() {
  OnExitAnimation();
  canvas().exitHandler->OnEnterAnimation();
}

void UIMenuHandler::OnClickFacebookButton() {
  KivoPlayerPrefs::facebookUserID == "" ? KivoPlayerPrefs::FacebookLogin() : KivoPlayerPrefs::FacebookLogout();
}

void UIMenuHandler::OnClickYourRewardButton() {
  if (auto& rewards = TimerBaseRewardHandler::Instance) rewards->OnClickYourRewardButton();
}

void UIMenuHandler::onFrame() {
  const bool updateNoticeUp = UpdateManager::instance && UpdateManager::instance->VersionUpdateAvailable;
  // takeBackKey is tested last, so the key isn't claimed when the update notice is up or Level is
  // 1 or less.
  if (input().backPressed() && !updateNoticeUp && GameConstants::Level > 1 && takeBackKey()) AskToQuit();
  fbSignedInTick->setActive(KivoPlayerPrefs::playFabSignedIn);
  connectedText->setActive(KivoPlayerPrefs::playFabSignedIn);
  connectText->setActive(!KivoPlayerPrefs::playFabSignedIn);
}

}  // namespace tessara
