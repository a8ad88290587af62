/*
 * Runs the host's onboarding as a step machine over one stored number. TutorialStepsHandler
 * corrects the step, then hands it to RunNewInstallStep in a new install's story 2, or to RunStep
 * elsewhere; each step shows a dialogue, or hides the panel and passes control to the HUD or the
 * room. Buttons change the stored number first and run the handler afterwards, so a player who
 * leaves midway resumes at the step reached. OnInitialise has to come first, because Hud() goes
 * through the canvas that it keeps.
 */
#include "rooms/tutorial/ui_tutorial_handler.h"

#include "core/audio/audio_manager.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"
#include "rooms/tutorial/onboarding_log.h"

namespace tessara {
namespace {

// A reference, so an assignment here changes GameConstants::TutorialStep itself, which UIWin
// writes too.
constexpr const StoredInt& storedStep = GameConstants::TutorialStep;

// Without a game manager the story is 0, which matches neither story 1 nor story 2, so the
// branches tied to those rooms are skipped.
int story() { return GameManager::instance ? GameManager::instance->storyNumber : 0; }
int unlockedObjects() { return GameManager::instance ? GameManager::instance->totalUnlockedObjects : 0; }
bool inNewInstallsFirstRoom() { return analytics()._version_2_7_1 && story() == 2; }

// True without a game manager, so a missing room never sends the player off to earn coins.
bool canPayForAPiece() { return !GameManager::instance || GameManager::instance->CanPayForAPiece(); }

void showRoomDetails(bool show) {
  if (auto& screen = UIManager::instance) screen->ToggleRoomDetails(show);
}

}  // namespace

UIStoryHUDHandler& UITutorialHandler::Hud() const { return *storyCanvasHandler->storyHUDHandler; }

void UITutorialHandler::OnInitialise(UIStoryCanvasHandler& canvas) {
  // kBlueprint has no dialogue of its own. A player who left during it hears the first dialogue
  // again and reaches the blueprint through Continue.
  if ((story() == 1 || story() == 2) && storedStep == kBlueprint) storedStep = kFirstDialogue;
  storyCanvasHandler = canvas;
  setActive(false);
  // An aspect of 4:3, about 1.33, gets the larger characters; 16:9, about 1.78, does not.
  if (viewport().aspect() < 1.4f)
    for (const auto& character : allCharactersToResizeOnIpad) character->setScale(1.35f);
}

void UITutorialHandler::OnEnterAnimation() {
  if (analytics()._version_2_7_1) version = "_v_2_7_1";
  if (inNewInstallsFirstRoom()) {
    // The instance exists here: the condition above needs story() to be 2, and without an instance
    // it is 0.
    const GameManager& room = *GameManager::instance;
    if (!room.characterNormalFace.empty()) hostCharacter1ImageElement->picture = room.characterNormalFace;
    if (!room.characterHappyFace.empty()) hostCharacter2ImageElement->picture = room.characterHappyFace;
  }
  setActive(true);
  TutorialStepsHandler();
}

// The corrections run before the dispatch, and their order matters. In a new install's story 2
// with nothing unlocked, a stored 0 becomes -3 and the greeting is shown. In any other room a
// stored -2 is raised to 0 and goes to RunStep.
void UITutorialHandler::TutorialStepsHandler() {
  logDebug("tutorial step here {}", storedStep);
  if (story() == 1 && storedStep == kFirstFurniture && unlockedObjects() >= 1) storedStep = kAfterFurniture;
  if (GameConstants::TutorialComplete) return;
  // A first room finished before its hand-over (the testers can) leaves its steps to a room that has none of them.
  if (!inNewInstallsFirstRoom() && storedStep < kFirstDialogue) storedStep = kFirstDialogue;
  if (!inNewInstallsFirstRoom()) return RunStep(storedStep);
  if (unlockedObjects() == 0 && storedStep == kFirstDialogue) storedStep = kGreeting;
  RunNewInstallStep(storedStep);
}

// Covers -3 to -1 only. The hand-over stores 3 or 5 and so leaves the negative range; a later
// entry with either number falls to the default, which brings back the HUD and hides the panel.
void UITutorialHandler::RunNewInstallStep(int step) {
  switch (step) {
    case kGreeting:
    case kRequest:
      ShowDialogue("Room2/storyCharacterName", step == kGreeting ? "Room2/dialogue1" : "Room2/dialogue2",
                   *hostCharacter2RectElement);
      showRoomDetails(false);
      if (step == kRequest) logGameIntro(3, 3);
      return;
    case kHandOver:
      logGameIntro(4, 4);
      GameConstants::TutorialBluePrintComplete = true;
      // Too few coins for the first piece: Play, which the HUD offers at this step, earns them.
      if (!canPayForAPiece()) {
        storedStep = kPlay;
        return RunNewInstallStep(kPlay);
      }
      storedStep = kFirstFurniture;
      Hud().TutorialStep3();
      return PointAtFirstFurniture();
    default:
      Hud().OnEnterAnimation();
      OnExitAnimation();
  }
}

void UITutorialHandler::RunStep(int step) {
  switch (step) {
    case kFirstDialogue:
      ShowHostDialogue("Tutorial/hostDialogue4", *hostCharacter2RectElement);
      return showRoomDetails(false);
    case kBlueprint:
      logTutorialMilestone(3);
      OnExitAnimation();
      GameConstants::blueprintTutorial = true;
      Hud().OnClickBluePrintButton(true);
      showRoomDetails(false);
      return logGameIntro(3);
    case kAfterBlueprint:
      logGameIntro(4);
      return ShowHostDialogue("Tutorial/hostDialogue2", *hostCharacter1RectElement);
    case kFirstFurniture:
      logGameIntro(5);
      logTutorialMilestone(4);
      // Too few coins for the first piece: nothing in the room can be done before a level has earned some.
      if (unlockedObjects() == 0 && !canPayForAPiece()) {
        // Stored before it is run, so that coming back to the room continues at kPlay. The nested
        // call goes one level deep, since the kPlay case calls no further step.
        storedStep = kPlay;
        return RunStep(kPlay);
      }
      return PointAtFirstFurniture();
    case kAfterFurniture:
      Hud().TutorialStep6();
      ShowHostDialogue("Tutorial/hostDialogue3", *hostCharacter2RectElement);
      return showRoomDetails(false);
    case kPlay:
      logTutorialMilestone(5);
      Hud().OnEnterAnimation();
      showRoomDetails(false);
      Hud().TutorialStep5();
      OnExitAnimation();
      return logGameIntro(10, 33);
    default:
      // Nothing is left to say, and an empty dialogue box would shut the player out of the room.
      OnExitAnimation();
      Hud().OnEnterAnimation();
  }
}

// With the suffix set, the title term becomes "Tutorial/hostCharacterName_v_2_7_1"; the text term
// is passed on unchanged.
void UITutorialHandler::ShowHostDialogue(const std::string& textTerm, Node& host) {
  ShowDialogue("Tutorial/hostCharacterName" + version, textTerm, host);
}

void UITutorialHandler::ShowDialogue(const std::string& titleTerm, const std::string& textTerm, Node& host) {
  titleText->setTerm(titleTerm);
  dialogueText->setTerm(textTerm);
  // The host is matched by node identity, so passing one of the two nodes shows it and hides the
  // other.
  for (const auto& each : {hostCharacter1RectElement, hostCharacter2RectElement}) each->setActive(each.get() == &host);
  setActive(true);
  Hud().OnExitAnimation();
}

void UITutorialHandler::PointAtFirstFurniture() {
  showRoomDetails(true);
  OnExitAnimation();
  // The hand points only while no piece is unlocked; after that the room details are shown without
  // it.
  if (unlockedObjects() == 0 && UIManager::instance) UIManager::instance->PlayTutorialHand1Animation();
}

// Adding one relies on the Step values being consecutive: -3 leads to -2, and 0 leads to the
// blueprint at 1.
void UITutorialHandler::OnClickContinueButton() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  storedStep += 1;
  TutorialStepsHandler();
}

void UITutorialHandler::OnClickConfirmOrCancelButton() {
  if (GameConstants::TutorialComplete || story() != 1 || storedStep != kFirstFurniture) return;
  // Moved on before any waiting, so a second press fails the check above and cannot start the next
  // step twice.
  storedStep = kAfterFurniture;
  Hud().TutorialStep4();
  if (!analytics()._version_2_7_1) return TutorialStepsHandler();
  // A picker opened meanwhile would take the Play button away when it closed.
  Hud().noTouchOverlay->setActive(true);
  // The star reaches the progress bar first. The panel is hidden, so it is the canvas that waits.
  storyCanvasHandler->after(0.9, [this] { TutorialStepsHandler(); });
}

}  // namespace tessara
