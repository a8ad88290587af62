#pragma once

#include "engine/fwd.h"

namespace tessara {

// The live-event screen.
class UI : public Component {
 public:
  static inline Ref<UI> instance;
};

}  // namespace tessara
