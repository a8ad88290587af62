#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIStoryCanvasHandler;
class UIStoryHUDHandler;

// The host who walks a new player through the first room: a dialogue box driven by GameConstants::TutorialStep.
class UITutorialHandler : public Component {
 public:
  // The numbers are stored. A new install starts at the negative ones, in its own first room.
  enum Step {
    kGreeting = -3,
    kRequest,
    kHandOver,
    kFirstDialogue,
    kBlueprint,
    kAfterBlueprint,
    kFirstFurniture,
    kAfterFurniture,
    kPlay,
    kLevelWon
  };

  void OnInitialise(UIStoryCanvasHandler& canvas);
  void OnEnterAnimation();
  void OnExitAnimation() { setActive(false); }
  void TutorialStepsHandler();
  void OnClickContinueButton();
  void OnClickConfirmOrCancelButton();

  Ref<Node> hostCharacter1RectElement, hostCharacter2RectElement;
  Ref<Image> hostCharacter1ImageElement, hostCharacter2ImageElement;
  Ref<Text> titleText, dialogueText;
  std::vector<Ref<Node>> allCharactersToResizeOnIpad;

 private:
  void RunNewInstallStep(int step);
  void RunStep(int step);
  void ShowDialogue(const std::string& titleTerm, const std::string& textTerm, Node& host);
  void ShowHostDialogue(const std::string& textTerm, Node& host);
  void PointAtFirstFurniture();
  UIStoryHUDHandler& Hud() const;

  Ref<UIStoryCanvasHandler> storyCanvasHandler;
  std::string version;  // ends the terms that differ for a new install
};

UITutorialHandler& buildTutorialHandler(Node& parent);

}  // namespace tessara
