#pragma once

#include "engine/fwd.h"

namespace tessara {

// The special-deal screen, in the scene "SpecialDeal".
class SpecialDealsUI : public Component {
 public:
  static inline Ref<SpecialDealsUI> instance;
};

}  // namespace tessara
