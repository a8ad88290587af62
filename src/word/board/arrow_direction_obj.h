#pragma once

#include "engine/fwd.h"

namespace tessara {

// The marker that leads from one cell of the selection to the next.
class ArrowDirectionObj : public Component {
 public:
  enum Direction { Down, Up, DownRight, DownLeft, UpLeft, UpRight };

  std::vector<Ref<Node>> arrows;  // by Direction

  // For a unit vector.
  static Direction directionOf(Vec2 direction) {
    const bool up = direction.y > 0;
    const long hundredths = std::lround(direction.x * 100);
    if (hundredths < 0) return up ? UpLeft : DownLeft;
    if (hundredths >= 10) return up ? UpRight : DownRight;
    return up ? Up : Down;
  }

  void HideAllArrow() {
    for (const auto& arrow : arrows) arrow->setActive(false);
  }
  void ShowArrow(int position) { at(arrows, position)->setActive(true); }
};

}  // namespace tessara
