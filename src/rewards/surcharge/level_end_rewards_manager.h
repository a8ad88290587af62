#pragma once

#include "engine/fwd.h"

namespace tessara {

// Keeps the surcharges that level-end coin rewards put on the next furniture.
class LevelEndRewardsManager : public Component {
 public:
  static inline Ref<LevelEndRewardsManager> instance;

  void AddOnFurnitureCost(int cost);
};

}  // namespace tessara
