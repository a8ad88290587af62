// What the room screen shows to guide the player: the blueprint, the hands, the story panel and short messages.
#include "analytics/analytics_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "rooms/room/open_room.h"
#include "rooms/screen/blueprints.h"
#include "rooms/tutorial/ui_text_type_writer.h"

namespace tessara {
using namespace open_room;

// The player's guides are switched on here, and several are finished or taken away by a named
// timer, which a new call cancels before setting its own. The blueprint appears a second after it
// is asked for, and its flag falls a second after it is hidden. That flag and buttonsAreEnabled
// both hold back ClickScreenshot. Closing the story can lead on to the room's completion.
void UIManager::ShowHideBlueprints(bool show) {
  cancelInvoke("CanShowBluePrintButton");
  if (show) {
    showingBlueprint = true;
    invoke("CanShowBluePrintButton", 1, [this] { blueprintPanel->setActive(true); });
  } else {
    blueprintPanel->setActive(false);
    BlueprintObject->ShowHideBlueprint(false);
    after(1, [this] { CanClickEdit(); });
  }
  // The unlock buttons are brought back here only between the end of the first tutorial and the
  // end of the edit-design one.
  if (!GameConstants::TutorialComplete || GameConstants::EditDesignTutorialComplete) return;
  for (const auto& object : room().allObjects)
    if (!object->Unlocked() && object->Eligible()) object->unlockButton->setActive(true);
}

void UIManager::CanClickEdit() {
  canClickEditButtons = true;
  showingBlueprint = false;
  if (GameConstants::EditDesignTutorialComplete) editDesign().Open();
}

void UIManager::PlayTutorialAnimation() {
  // An animator already running means the tutorial is on, so a repeated call changes nothing.
  // PrepareLevelStart later shows the info buttons again.
  if (tutorialAnimator->enabled()) return;
  tutorialAnimator->setEnabled(true);
  isShowingTutorial = true;
  for (const auto& button : infoPopupButtons) button->setActive(false);
}

void UIManager::DisableTutorialAnimator() { tutorialAnimator->setEnabled(false); }

void UIManager::ShowHidePlayButton(bool show) { playButton->setActive(show); }

void UIManager::PlayTutorialHand1Animation() { ShowHand(tutorialHand1Object.get()); }
void UIManager::PlayTutorialHand2Animation() { ShowHand(tutorialHand2Object.get()); }
void UIManager::DisableTutorialHand12Animation() { ShowHand(nullptr); }

// The hands find the unlock button by themselves, so one pair serves both of the onboarding's rooms.
void UIManager::ShowHand(Node* hand) {
  // Outside the first two rooms both hands stay hidden whichever is asked for, and a null hand
  // matches neither, which is how both are put away.
  const bool onboardingRoom = room().storyNumber == 1 || room().storyNumber == 2;
  for (const auto& each : {tutorialHand1Object, tutorialHand2Object})
    each->setActive(onboardingRoom && each.get() == hand);
}

void UIManager::ShowMainPanel() {
  // The completion panel has sent the HUD away, and it must not slide back over it.
  if (roomCompletePanel->activeSelf()) return;
  hud().OnEnterAnimation();
  // Copied before the reset below, so both tests see the same count. The question comes at exactly
  // the set launch; one launch past it the counter starts again from 0.
  const int launches = GameConstants::GameLaunchCounterForRate;
  if (launches > kLaunchToAskForRating) GameConstants::GameLaunchCounterForRate = 0;
  if (launches == kLaunchToAskForRating && KivoPlayerPrefs::GetInt("rated" + settings().appVersion) == 0)
    scenes().loadAdditive("RateApp");
}

void UIManager::ShowStory() {
  picker().OnExitAnimation();
  storyPanel->setActive(true);
  storyText->setActive(true);
  hud().OnExitAnimation();
  auto& writer = storyText->node().require<UITextTypeWriter>();
  writer.setEnabled(true);
  // The writer is reset and started by hand, so the story is typed out afresh each time the panel
  // opens.
  writer.finishedTyping = false;
  writer.Start();
}

void UIManager::HideStory() {
  picker().OnExitAnimation();
  storyPanel->setActive(false);
  hud().OnExitAnimation();
  if (room().RewardPending()) ShowRoomCompletedPopUp();
}

void UIManager::ShowGenericMessage(const std::string& text) {
  keepUnlockingPanel->setActive(true);
  keepUnlockingText->setText(text);
  analytics().LogFirebaseEvent_Impression("furniture.locked.panel");
  // A second message within 2.8 seconds gets its full time, instead of being closed by the first
  // one's timer.
  cancelInvoke("HideGenericMessage");
  invoke("HideGenericMessage", 2.8, [this] {
    keepUnlockingPanel->setActive(false);
    // If the screen has gone by then, the player is not back at the panel and no impression is
    // logged.
    if (activeInHierarchy()) analytics().LogFirebaseEvent_Impression("panel");
  });
}

void UIManager::DisableTouch(float duration) {
  noTouch->setActive(true);
  // The newest call decides: 1 second asked for during a 5 second block lifts it 1 second from
  // now.
  cancelInvoke("EnableTouch");
  invoke("EnableTouch", duration, [this] { noTouch->setActive(false); });
}

void UIManager::DisableButtonsForTime(float duration) {
  buttonsAreEnabled = false;
  after(duration, [this] { buttonsAreEnabled = true; });
}

}  // namespace tessara
