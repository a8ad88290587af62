#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIStoryCanvasHandler;

// The room's cross-promotion panel.
class UIStoryMoreGamesHandler : public Component {
 public:
  void OnInitialise(UIStoryCanvasHandler& canvas);
  void OnEnterAnimation();
};

// Closed at first.
UIStoryMoreGamesHandler& buildStoryMoreGames(Node& parent);

}  // namespace tessara
