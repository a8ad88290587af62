/*
 * Shows the panel on which a player picks a furniture option, and leads a first-time player
 * through it. Entering puts up either the guided state, with arrows and no confirm button, or the
 * plain one; a tap on an option moves the guided state on to confirming. The result button and the
 * back key both leave through OnClickFurnitureResultButton. Two stored flags and
 * GameConstants::TutorialComplete decide how much of the guidance is still due.
 */
#include "rooms/screen/ui_story_selection_handler.h"

#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rooms/furniture/onboarding_steps.h"
#include "rooms/room/open_room.h"
#include "rooms/tutorial/ui_tutorial_handler.h"

namespace tessara {
using namespace open_room;
namespace {

constexpr StoredFlag ShowFurnitureArrowSelectionOnce{"ShowFurnitureArrowSelectionOnce"};
constexpr StoredFlag ShowFurnitureArrowConfirmOnce{"ShowFurnitureArrowConfirmOnce"};

// Worked out afresh at each call, so it turns false as soon as OnClickFurnitureButton sets the
// flag.
bool firstChoice() { return !GameConstants::TutorialComplete && !ShowFurnitureArrowSelectionOnce; }

}  // namespace

void UIStorySelectionHandler::OnInitialise(UIStoryCanvasHandler& canvas) {
  storyCanvasHandler = canvas;
  setActive(false);
}

void UIStorySelectionHandler::OnEnterAnimation() {
  ToggleArrows(firstChoice());
  confirmButton->setActive(!firstChoice());
  if (firstChoice()) {
    GameConstants::TutorialStep = UITutorialHandler::kFirstFurniture;
    cancelButton->setActive(false);
    screen().ToggleRoomDetails(false);
  }
  // A second entry without an exit or a result between finds the flag already set and logs
  // nothing.
  if (!std::exchange(panelActive, true)) {
    analytics().LogFirebaseEvent_ButtonTap("furniture.change");
    analytics().LogFirebaseEvent_Impression("furniture.selection.panel");
  }
  confirmArrowRectTransform->setActive(false);
  KeepClearOfSelection();
  setActive(true);
}

void UIStorySelectionHandler::KeepClearOfSelection() {
  constexpr float kLowInRoom = -170;
  const auto& object = room().currentSelectedObject;
  // With nothing selected the panel stays at the bottom.
  const bool atTop = object && object->ButtonSpot().canvasPosition().y < kLowInRoom;
  // Taking the absolute value first lets this run at every entry: 120 and -120 both become -120 at
  // the top and 120 at the bottom.
  node().anchor(atTop ? anchor::kTop : anchor::kBottom).position.y = std::abs(node().position.y) * (atTop ? -1 : 1);
  arrows->scale.y = atTop ? -1 : 1;
}

void UIStorySelectionHandler::OnExitAnimation() {
  panelActive = false;
  setActive(false);
}

void UIStorySelectionHandler::ToggleArrows(bool show) {
  for (const auto& arrow : optionArrows) arrow->setActive(show);
}

void UIStorySelectionHandler::ShowHideCancelButton(bool show) {
  cancelButton->setActive(show && !screen().hideCrossButton);
}

void UIStorySelectionHandler::OnClickFurnitureButton() {
  // Later taps on options must not log the tutorial step again.
  if (!firstChoice()) return;
  ShowFurnitureArrowSelectionOnce = true;
  ToggleArrows(false);
  confirmButton->setActive(true);
  confirmArrowRectTransform->setActive(true);
  analytics().LogFirebaseEvent_TutorialEvent("19_10008", "game_intro_8", "1");
  analytics().LogFirebaseSubEvent_TutorialSubEvent(9);
}

void UIStorySelectionHandler::OnClickFurnitureResultButton() {
  panelActive = false;
  storyCanvasHandler->tutorialHandler->OnClickConfirmOrCancelButton();
  if (GameConstants::TutorialComplete) return;
  if (!ShowFurnitureArrowConfirmOnce) {
    analytics().LogFirebaseEvent_TutorialEvent("19_10009", "game_intro_9", "1");
    ShowFurnitureArrowConfirmOnce = true;
  }
  LogEventForConfirm();
}

void UIStorySelectionHandler::LogEventForConfirm() {
  if (const auto& object = room().currentSelectedObject) logPurchaseMoment(*object, PurchaseMoment::Confirmed);
}

void UIStorySelectionHandler::onFrame() {
  if (!input().backPressed()) return;
  // Acted on later, so that the panel which comes back does not take the same press for its own.
  after(0, [this] {
    // With the cross hidden there is no cancelling, so the back key confirms instead.
    screen().hideCrossButton ? screen().ConfirmApplyOption() : screen().CancelApplyOption();
    OnClickFurnitureResultButton();
  });
}

}  // namespace tessara
