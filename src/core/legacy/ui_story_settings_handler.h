#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIStoryCanvasHandler;

// The room's own settings panel.
class UIStorySettingsHandler : public Component {
 public:
  void OnInitialise(UIStoryCanvasHandler& canvas);
  void OnEnterAnimation();
};

// Closed at first.
UIStorySettingsHandler& buildStorySettings(Node& parent);

}  // namespace tessara
