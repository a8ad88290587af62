/*
 * Opens and closes the blueprint overlay and hands the screen on to whatever comes next. Opening
 * sends the HUD out and hides the edit-design panel; closing plays the hide clip and lets
 * Deactivate finish a second later. Deactivate then reopens edit design, or, while
 * blueprintTutorial is set, moves to the next tutorial step or back to the room's HUD.
 */
#include "rooms/screen/blueprints.h"

#include "analytics/analytics_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rooms/room/open_room.h"
#include "rooms/tutorial/ui_tutorial_handler.h"

namespace tessara {
using namespace open_room;

// A long screen has room for the button beside the middle of the drawing.
void Blueprints::onFirstFrame() {
  if (continueButton && GameConstants::isUltraWideDevice()) continueButton->position.y = 0;
}

void Blueprints::onFrame() {
  // The keys play the clips alone, without the state changes of ShowHideBlueprint.
  if (input().keyPressed("8")) node().require<Animator>().play("blueprintShow");
  if (input().keyPressed("9")) node().require<Animator>().play("blueprintHide");
}

void Blueprints::ShowHideBlueprint(bool show) {
  if (show) {
    analytics().LogFirebaseEvent_Impression("blueprint.panel");
    hud().OnExitAnimation();
    setActive(true);
    editDesign().setActive(false);
  } else {
    // A second close during the wait is ignored, so Deactivate and its tutorial step run once.
    if (isInvoking("Deactivate")) return;
    analytics().LogFirebaseEvent_Impression("", false);
    // The hide clip takes 0.6 + 0.3 = 0.9 s, so 1 s lets it end before the node is switched off.
    invoke("Deactivate", 1, [this] { Deactivate(); });
  }
  node().require<Animator>().play(show ? "blueprintShow" : "blueprintHide");
}

void Blueprints::Deactivate() {
  setActive(false);
  if (!GameConstants::blueprintTutorial) return editDesign().Open();
  if (GameConstants::IsNormalLevel() && GameConstants::Level == 1) {
    GameConstants::TutorialStep += 1;
    panels().tutorialHandler->OnEnterAnimation();
    GameConstants::TutorialBluePrintComplete = true;
  } else {
    screen().ToggleRoomDetails(true);
    hud().OnEnterAnimation();
  }
  editDesign().setActive(false);
  GameConstants::blueprintTutorial = false;
}

std::string Blueprints::GetBlueprintSprite() const { return blueprintImage ? blueprintImage->picture : ""; }

void Blueprints::SetBlueprintSprite(const std::string& picture) {
  if (blueprintImage) blueprintImage->picture = picture;
}

}  // namespace tessara
