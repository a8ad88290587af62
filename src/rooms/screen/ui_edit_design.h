#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

class UnlockButton;

// The panel of edit-design mode, in which the player goes back over the room's furniture.
class UIEditDesign : public Component {
 public:
  Ref<Slider> progressSlider;
  Ref<Text> progressText, keepUnlockingText;
  Ref<Node> keepUnlockingPanel, tutorial;
  bool isEditing = false;                // the mode is on, even while this panel gives way to the picker
  bool isEditingWithEditDesign = false;  // the picker was opened from the mode

  // Enters the mode, or comes back to it from the blueprint.
  void Open();
  void ShowAllUnlockButtons(bool show);
  void ShowKeepUnlocking(const std::string& furnitureName);
  void HideKeepDecoratingForced();
  void OnClickExitEditDesign();

 private:
  void onEnable() override;
  void onFrame() override;
  void PopoutAllButtons();
  Routine HideKeepDecorating();

  std::vector<Ref<UnlockButton>> allUnlockButton;
  RoutineHandle keepDecorating;
};

// The host's explanation of edit-design mode, the first time it opens.
class UIEditDesignTutorial : public Component {
 public:
  Ref<Text> titleTextElement, dialogueTextElement;
  Ref<Node> tutorialCover1, tutorialCover2, tutorialCover3;
  std::vector<Ref<Node>> allCharactersToResizeOnIpad;

  void OnContinue();

 private:
  void onFirstFrame() override;
  void UpdateTutorial();

  int tutorialStep = 0;
};

}  // namespace tessara
