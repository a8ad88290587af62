#pragma once

#include "engine/fwd.h"

namespace tessara {

// A live event's milestone node.
class RewardH : public Component {
 public:
  // The gift kinds of live events and quest tiers. The numbers are stored. GLOVES, HAMMER and FIREWORK are the bulb,
  // the shuffle and the glass.
  // clang-format off
  enum class AllRewards {
    GEMS, COINS, GLOVES, HAMMER, FIREWORK, LIVES, UNLIMITEDLIVESFORTIME, SIMPLEBOMB, CROSSBOMB, MAGICBOMB
  };
  // clang-format on
};

}  // namespace tessara
