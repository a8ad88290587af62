#pragma once

#include "engine/fwd.h"

namespace tessara {

// The daily deals' service.
class DailyRewardsManager : public Component {
 public:
  static inline Ref<DailyRewardsManager> instance;

  bool newDealsAvailable = false;
  void GenerateRandomRewardsBasedOnProbability();
};

}  // namespace tessara
