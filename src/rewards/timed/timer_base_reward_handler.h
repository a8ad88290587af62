#pragma once

#include "engine/fwd.h"

namespace tessara {

// The pending timed rewards and their buttons.
class TimerBaseRewardHandler : public Component {
 public:
  static inline Ref<TimerBaseRewardHandler> Instance;

  // The word screen's anchors are 130 by 130.
  void AddNewButton(Node& anchor);
  void RemoveButton(Node& anchor);
};

}  // namespace tessara
