#pragma once

#include "engine/fwd.h"

namespace tessara {

// The developer panel of test builds.
class Cheats : public Component {
 public:
  static inline Ref<Cheats> instance;
  bool isCheatsOn = false;
  bool isUnlockedBuild = false;
};

}  // namespace tessara
