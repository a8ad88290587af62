#pragma once

#include "engine/fwd.h"

namespace tessara {

// The notice of a newer version.
class UpdateManager : public Component {
 public:
  static inline Ref<UpdateManager> instance;

  bool VersionUpdateAvailable = false;

  void CheckForReward();
};

}  // namespace tessara
