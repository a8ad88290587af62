#pragma once

#include <array>

#include "engine/fwd.h"

namespace tessara {

class UIStoryCanvasHandler;

// The option picker's panel: its visibility, its cancel button and the arrows of the first choice.
class UIStorySelectionHandler : public Component {
 public:
  std::array<Ref<Node>, 3> optionArrows;
  Ref<Node> arrows, confirmArrowRectTransform, cancelButton, confirmButton;
  bool panelActive = false;

  void OnInitialise(UIStoryCanvasHandler& canvas);
  void OnEnterAnimation();
  void OnExitAnimation();
  void OnClickFurnitureButton();
  void OnClickFurnitureResultButton();
  void ShowHideCancelButton(bool show);

 private:
  void onFrame() override;
  void ToggleArrows(bool show);
  void KeepClearOfSelection();
  void LogEventForConfirm();

  Ref<UIStoryCanvasHandler> storyCanvasHandler;
};

}  // namespace tessara
