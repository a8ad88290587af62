#pragma once

#include "engine/scene/canvas.h"

namespace tessara {

// The engine's own: turns the finger into the presses, clicks and drags of pointer handlers.
class PointerRouter {
 public:
  void runFrame();
  // Lets go without a click, as when the game is sent to the background.
  void cancel();

 private:
  void press(Vec2 place);
  void move(Vec2 place);
  void release(Vec2 place);

  Ref<PointerHandler> pressed_;
  Ref<PointerHandler> dragTarget_;
  Vec2 lastPlace_;
  bool dragging_ = false;
};

}  // namespace tessara
