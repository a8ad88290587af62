#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIStoryCanvasHandler;

// The room's language picker.
class UIStoryLanguageHandler : public Component {
 public:
  void OnInitialise(UIStoryCanvasHandler& canvas);
  void OnEnterAnimation();
};

// Closed at first.
UIStoryLanguageHandler& buildStoryLanguage(Node& parent);

}  // namespace tessara
