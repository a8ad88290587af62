#pragma once

#include "engine/fwd.h"

namespace tessara {

// The welcome-back gift, which shows while the Canvas on its node is enabled.
class ReturnUsersGift : public Component {
 public:
  static inline Ref<ReturnUsersGift> instance;
  // This run's check is over. Quests and special deals wait for it.
  static inline bool returningUsersGiftDone = false;

  void AdSuccess();

 private:
  static inline const ResetAtLaunch statics{returningUsersGiftDone};
};

}  // namespace tessara
