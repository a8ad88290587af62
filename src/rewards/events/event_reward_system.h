#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// The Christmas room's checkpoint rewards. Its Canvas is on its own node.
class EventRewardSystem : public Component {
 public:
  static inline Ref<EventRewardSystem> instance;

  std::string memoryPointsSprite;

  void ShowHideMainPanel(bool show);
};

}  // namespace tessara
