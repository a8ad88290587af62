/*
 * Holds the HUD's answers to taps and to the back key. Handlers that open something over the room
 * usually close the HUD first through OnExitAnimation, which also folds the arrow menu. The
 * arrow's state lives in toggleArrow, and the back key works through whatever is open before it
 * offers to leave the room.
 */
#include "cloud/leaderboard/leaderboard_manager.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/developer/update_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rooms/furniture/edit_button.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/furniture/unlock_button.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "rooms/room/game_manager.h"
#include "rooms/room/open_room.h"
#include "rooms/screen/blueprints.h"
#include "rooms/screen/ui_edit_design.h"
#include "rooms/screen/ui_manager.h"
#include "rooms/tutorial/onboarding_log.h"

namespace tessara {
namespace {

void logImpression(const std::string& panel) {
  if (!multiTouching()) analytics().LogFirebaseEvent_Impression(panel);
}

void popIn(Node& node, Vec2 scale, float delay) {
  // A tween still running from an earlier tap would go on writing the scale against the new one.
  tween::kill(node);
  node.setScale(0);
  tween::scale(node, scale, 0.2f).delay(delay).ease(Ease::OutBack);
}

}  // namespace

void UIStoryHUDHandler::OnClickHomeButton() {
  KivoPlayerPrefs::UploadDeviceData();
  GameConstants::loadScreen = EScreenType::Story;
  DontDestroy::instance->LoadingHandler2->LoadScene("Menu");
}

void UIStoryHUDHandler::OnClickSettingsButton() {
  OnExitAnimation();
  scenes().loadAdditive("Settings");
}

void UIStoryHUDHandler::OnClickPlayButton() {
  if (!GameConstants::TutorialComplete) {
    logGameIntro(11, 34);
    // The intro step above is logged at each such tap, this event once per install.
    if (onceEver("level1playbuttonEvent")) EventsHelper::LogEvent("level1playbutton");
  }
  ShowPlayPointer(false);
  OnExitAnimation();
}

void UIStoryHUDHandler::OnClickLeaderBoardButton() { LeaderboardManager::ShowLeaderboard(); }

void UIStoryHUDHandler::OnClickBluePrintButton(bool show) {
  UIManager& screen = *UIManager::instance;
  // A tap within the pause set by the previous one is dropped whole, before any state changes.
  if (!screen.buttonsAreEnabled) return;
  screen.DisableButtonsForTime(2);
  if (show) {
    screen.canClickEditButtons = false;
    AudioManager::PlayOneShot(Sound::BluePrint);
  }
  if (onceEver("blueprintbuttonEvent")) EventsHelper::LogEvent("blueprintbutton");
  for (const auto& object : GameManager::instance->allObjects)
    if (object && object->editButton) object->editButton->ForcePopIN();
  screen.ShowHideBlueprints(show);
  ShowBlueprintPointer(false);
  screen.BlueprintObject->ShowHideBlueprint(show);
}

void UIStoryHUDHandler::OnClickEditDesign() {
  OnExitAnimation();
  storyCanvasHandler->editDesign->setActive(true);
  for (UnlockButton* button : scenes().findAll<UnlockButton>()) button->ForcePopIN();
  for (const auto& object : GameManager::instance->allObjects)
    if (object) object->ShowHideEditButton(true);
  UIManager::instance->HideAll();
  UIManager::instance->editDesignPanelActive = true;
}

void UIStoryHUDHandler::OnClickArrowButton() { toggleArrow ? OnClickArrowDownState() : OnClickArrowUPState(); }

void UIStoryHUDHandler::OnClickArrowDownState() {
  // Folding twice does nothing, so OnEnterAnimation and OnExitAnimation can call this without
  // knowing the state. The exchange reads the old value and clears it in one step.
  if (!std::exchange(toggleArrow, false)) return;
  for (const auto& button : {leaderboardRectTransform, screenshotRectTransform}) {
    tween::kill(*button);
    button->setActive(false);
  }
  popIn(*arrowRectTransform, {1, 1}, 0);
}

// The leaderboard's button stays hidden: there is no service behind it.
void UIStoryHUDHandler::OnClickArrowUPState() {
  toggleArrow = true;
  screenshotRectTransform->setActive(true);
  // The delay equals the arrow's own 0.2 seconds, so the camera grows once the arrow has finished.
  // The arrow's negative y scale turns it upside down.
  popIn(*screenshotRectTransform, {1, 1}, 0.2f);
  popIn(*arrowRectTransform, {1, -1}, 0);
}

// onFrame asks this before it claims the key, so a press refused here is left unclaimed.
bool UIStoryHUDHandler::BackKeyAllowed() const {
  for (const char* overlay : {"Store", "SpecialDeal", "RateApp", "Quests", "EventsUI"})
    if (scenes().isLoaded(overlay)) return false;
  if (UpdateManager::instance && UpdateManager::instance->VersionUpdateAvailable) return false;
  const UIManager& screen = *UIManager::instance;
  return tutorialComplete && screen.dailyLoginDone && !screen.allLevelCompletePanel->activeSelf() &&
         !PiggyPanelActive() && !screen.questAnimationActive && !screen.furnitureRewardUI->activeSelf() &&
         !screen.roomCompleteAnimationActive && !DontDestroy::Loading();
}

// Each press deals with one layer. With the no-internet popup and a buy bubble open, the first
// press closes the popup, the second the bubble, and the third brings up the exit popup.
void UIStoryHUDHandler::OnBackKey() {
  UIManager& screen = *UIManager::instance;
  if (screen.noInternetEventsPopup->activeSelf()) return screen.ShowHideNoInternet(false);
  if (screen.notEnoughCoinsPanel->activeSelf()) {
    logImpression("panel");
    screen.ShowNotEnoughCoins(false);
    return AudioManager::PlayOneShot(Sound::CrossButton);
  }
  // The finished room's panel swallows the press: it stays open and no exit popup appears over it.
  if (screen.roomCompletePanel->activeSelf()) return;
  if (exitRoomPopUp->activeSelf()) return NoOnExitRoom();
  // An open buy bubble closes first, as a tap beside it would.
  if (std::ranges::any_of(open_room::unlockButtons(), &UnlockButton::isButtonOut)) return screen.HideAllButtons();
  AudioManager::PlayOneShot(Sound::BUTTON);
  screen.HideAllButtons();
  exitRoomPopUp->setActive(true);
  logImpression("quit.panel");
}

void UIStoryHUDHandler::NoOnExitRoom() {
  if (!multiTouching()) analytics().LogFirebaseEvent_ButtonTap("no");
  logImpression("panel");
  AudioManager::PlayOneShot(Sound::BUTTON);
  exitRoomPopUp->setActive(false);
}

}  // namespace tessara
