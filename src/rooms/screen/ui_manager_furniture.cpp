// The room screen's furniture side: the option picker, and the unlock buttons around it.
#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "core/audio/audio_manager.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rooms/furniture/edit_button.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "rooms/room/images_library.h"
#include "rooms/room/open_room.h"

namespace tessara {
using namespace open_room;
namespace {

// The picker previews a look on the room's selected object and then commits it or takes it back.
// ShowSelectOptions remembers the old picture, and SelectImageForCurrentObject tries options on
// without touching optionsSelected. ConfirmApplyOption stores the choice, directly in edit mode
// and otherwise through SelectDelayed, which also opens up further pieces and, with a reward
// pending, the completion panel. CancelApplyOption restores the old look. While the picker is open
// HideAll keeps unlock buttons and locked pieces out of sight, and HideSelectOptions brings them
// back.
SceneObject* selected() { return room().currentSelectedObject.get(); }

void noteFirstConfirmation() {
  if (!GameConstants::TutorialComplete && StoredNumber("confirmfurnitureEvent").markOnce())
    EventsHelper::LogEvent("confirmfurniture");
}

// Follows the chain of first dependencies far enough that about three pieces are on offer.
void spreadEligibility(SceneObject& from) {
  from.MakeDependenciesEligible();
  // Counted after the object's own dependencies were made eligible, so that new offers are
  // included.
  const int offers = countOf(unlockButtons());
  SceneObject* link = &from;
  // One offer leads two links further along the chain, two offers lead one link, and none or three
  // and more lead nowhere. A chain that ends early stops the loop, so fewer than three may remain.
  for (int more = offers == 1 ? 2 : offers == 2 ? 1 : 0; more > 0 && !link->dependencies.empty(); --more) {
    link = link->dependencies.front().get();
    link->MakeDependenciesEligible();
  }
}

}  // namespace

void UIManager::ShowSelectOptions() {
  SceneObject* object = selected();
  // The old look is taken only when a new choice begins. Confirming or cancelling raises the flag
  // again; if the options are shown again in between, the picture on the object may be a preview
  // and must not replace the remembered one.
  if (object && std::exchange(selectingNewObject, false)) {
    oldSelectedOption = object->myImage->picture;
    object->myImage->setNativeSize();
    UpdateButtonHighlights(object->tempSelectedOption);
  }
  storyPanel->setActive(false);
  // A clean-up object gets no picker, though the HUD and the buttons make way for it all the same.
  if (object && !object->isCleanUpObject) picker().OnEnterAnimation();
  hud().OnExitAnimation();
  HideAll();
}

void UIManager::HideAll() {
  // This list is kept, and ShowHideAllUnlockButtons works on it later instead of gathering a new
  // one.
  allButtons = unlockButtons();
  for (const auto& button : allButtons) {
    button->ForcePopIN();
    button->HideBuy();
  }
  for (const auto& object : room().allObjects)
    if (object->Eligible() && !object->Unlocked() && !object->isCleanUpObject) object->setActive(false);
  editDesign().ShowAllUnlockButtons(false);
}

void UIManager::HideSelectOptions() {
  // HideAll put away only pieces still locked, so a fully unlocked room has nothing to bring back.
  if (room().totalUnlockedObjects < room().totalNumOfObjectsToBeUnlocked) {
    editDesign().ShowAllUnlockButtons(true);
    for (const auto& object : room().allObjects) object->setActive(true);
  }
  picker().OnExitAnimation();
  hud().OnEnterAnimation();
  room().CheckIfNoPurchaseButton();
}

void UIManager::SelectImageForCurrentObject(int option) {
  if (!GameConstants::dontPlayUnlockSounds) AudioManager::PlayOneShot(Sound::CHOOSE_FURNITURE);
  SceneObject* object = selected();
  if (!object) return;
  // Only the trial values change here. optionsSelected keeps the last confirmed option until the
  // player confirms.
  object->tempSelectedOption = confirmOptionNumber = option;
  UpdateButtonHighlights(option);
  if (object->dummy) object->dummy->setActive(false);
  // Guards the two lookups below. A number that is no option still moves the highlight and
  // animates the object, but leaves its look alone.
  if (isOption(option))
    object->Dress(ImagesLibrary::GetSpriteByName(room().currentOptions[option]), room().positionOptions[option]);
  object->Animate();
  object->SelectObject();
  object->UpdateSecondary();
}

void UIManager::UpdateButtonHighlights(int option) {
  // Options count from 0, so 1 lights the second button, and a number outside the range puts them
  // all out.
  for (int each = 0; each < countOf(bgButtonHighlights); ++each) bgButtonHighlights[each]->setActive(each == option);
}

void UIManager::ConfirmApplyOption() {
  SceneObject* object = selected();
  if (!object) return;
  const float wait = ReportPlacement(*object);
  hideCrossButton = false;
  AudioManager::PlayOneShot(Sound::CONFIRM);
  object->CreateParticles();
  if (editDesign().isEditing) {
    // Stored on the spot, because ReturnToEditDesign clears the selected object and SelectDelayed
    // is not run on this path.
    object->optionsSelected = confirmOptionNumber;
    return ReturnToEditDesign();
  }

  analytics().LogFirebaseEvent_Impression("panel");
  editDesign().isEditingWithEditDesign = false;
  noteFirstConfirmation();
  // Both ways out share these two steps: at once, or when the star has landed.
  const auto finish = [this] {
    HideSelectOptions();
    SelectDelayed();
  };
  if (wait > 0) {
    roomCompleteAnimationActive = true;
    picker().OnExitAnimation();
    hud().setActive(true);
    hud().node().setScale(1);
    hud().noTouchOverlay->setActive(true);
    // A timer left from an earlier confirmation is dropped, so the closing steps run once, after
    // the newest wait.
    cancelInvoke("SelectDelayed");
    invoke("SelectDelayed", wait, finish);
  } else {
    finish();
  }
  room().CheckIfNoPurchaseButton();
}

// Gives the time for which the star's flight holds the room up.
float UIManager::ReportPlacement(SceneObject& object) {
  // Without this version's flag nothing is logged and the wait is 0, so the picker closes at once.
  if (!analytics()._version_2_7_1) return 0;
  // Lowered as it is read: the first confirmation after a purchase flies the star and reports the
  // cost, while a later change of look reports 0 and does not wait.
  const bool bought = std::exchange(object.JustUnlocked, false);
  const float wait = bought ? hud().StartTweenWithSpeed(*object.unlockButton) : 0;
  analytics().LogFirebaseEvent_DecorPlaced(object.objectName, object.displayName, object.tempSelectedOption + 1,
                                           object.IsBonusFurniture(), bought ? object.costToUnlock : 0);
  return wait;
}

// Stores the choice and offers the next pieces as ConfirmApplyOption does, but leaves the picker
// open and reports no placement.
void UIManager::ConfirmApplyOptionWithouHide() {
  if (!selected()) return;
  noteFirstConfirmation();
  SelectDelayed();
}

void UIManager::SelectDelayed() {
  SceneObject* object = selected();
  // The selection may have been cleared while the timer ran, and then there is nothing to store.
  if (!object) return;
  object->optionsSelected = confirmOptionNumber;
  selectingNewObject = true;
  // The first room offers nothing more until a word level has been played.
  if (room().storyNumber == 1 && (GameConstants::Level == 1 || room().totalUnlockedObjects < 2)) return;
  spreadEligibility(*object);
  if (room().RewardPending()) ShowRoomCompletedPopUp();
}

void UIManager::CancelApplyOption() {
  PlayButtonSound();
  hideCrossButton = false;
  // Has to come before ReturnToEditDesign, which lets go of the selected object.
  RestoreLook();
  if (editDesign().isEditing) return ReturnToEditDesign();
  analytics().LogFirebaseEvent_Impression("panel");
  HideSelectOptions();
  // Cancelling takes back the look and not the purchase, so what depends on this piece is opened
  // up all the same.
  if (selected()) selected()->MakeDependenciesEligible();
  selectingNewObject = true;
}

void UIManager::RestoreLook() {
  SceneObject* object = selected();
  if (!object || oldSelectedOption.empty()) return;
  // Goes back first, because the next line picks the object's position by this number.
  object->tempSelectedOption = object->StoredOption();
  object->Dress(oldSelectedOption, object->positions[object->tempSelectedOption]);
  object->UpdateSecondary();
}

void UIManager::ReturnToEditDesign() {
  analytics().LogFirebaseEvent_Impression("", false);
  HideSelectOptions();
  hud().OnClickEditDesign();
  for (const auto& object : room().allObjects) {
    if (!object->editButton) continue;
    object->editButton->ForcePopIN();
    object->editButton->HideBubble();
  }
  // Cleared last, after the picker has closed; callers must be done with the object by now.
  room().currentSelectedObject = nullptr;
  editDesign().isEditingWithEditDesign = false;
}

void UIManager::ShowHideOptionsPanel(bool show) {
  if (selected() && !selected()->isCleanUpObject) optionsPanel->setActive(show);
}

void UIManager::ShowFurnitureReward(bool show) { furnitureRewardUI->setActive(show); }

void UIManager::HideAllButtons() {
  for (const auto& button : unlockButtons()) {
    if (!button->isButtonOut) continue;
    // Raised only around the call, so that PopInOut can tell this from a tap. Buttons already in
    // are skipped above, as the call would turn them the other way.
    button->FromFunction = true;
    button->PopInOut();
    button->FromFunction = false;
  }
}

void UIManager::ShowHideAllUnlockButtons(bool show) {
  // Pieces unlocked since the list was made stay hidden even when show is true.
  for (const auto& button : allButtons) button->setActive(show && !button->myObject->Unlocked());
}

void UIManager::ToggleRoomDetails(bool show) {
  logDebug("UIManager ToggleRoomDetails {}", show ? "True" : "False");
  ShowHideAllUnlockButtons(true);
  if (show) return;
  allButtons = unlockButtons();
  // Through the edit-design panel, which remembers them for when the picker closes.
  editDesign().ShowAllUnlockButtons(false);
}

void UIManager::PopInfo() {
  after(0.4, [] {
    // Gathered when the 0.4 seconds are over, so it holds the buttons on offer then. The first one
    // with a reward is chosen, or else the first of all: of three with only the second rewarded,
    // the second opens.
    const auto buttons = unlockButtons();
    if (buttons.empty()) return;
    const auto bonus = std::find_if(buttons.begin(), buttons.end(), [](const auto& each) { return each->hasReward; });
    UnlockButton& button = bonus != buttons.end() ? **bonus : *buttons.front();
    button.node().bringToFront();
    button.ShowQuest();
  });
}

}  // namespace tessara
