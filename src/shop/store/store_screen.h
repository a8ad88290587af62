#pragma once

#include "engine/fwd.h"

namespace tessara {

// The shop, in the scene "Store". (Store itself is the engine's key-value store.)
class StoreScreen : public Component {
 public:
  static inline Ref<StoreScreen> instance;

  void ExitStore();
};

}  // namespace tessara
