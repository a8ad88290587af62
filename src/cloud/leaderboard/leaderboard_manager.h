#pragma once

#include "engine/fwd.h"

namespace tessara {

// The hooks of a leaderboard, which has no service behind it.
class LeaderboardManager : public Component {
 public:
  static void ShowLeaderboard() {}
};

}  // namespace tessara
