#pragma once

#include "engine/fwd.h"

namespace tessara {

// The welcome-back gift, which shows while the Canvas on its node is enabled.
class ReturnUsersGift : public Component {
 public:
  static inline Ref<ReturnUsersGift> instance;
};

}  // namespace tessara
