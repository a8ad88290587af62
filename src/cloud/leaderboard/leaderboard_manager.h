#pragma once

#include <cstdint>

#include "engine/fwd.h"

namespace tessara {

// The one way in to leaderboards. There are none yet, so all but the sign-in are empty hooks.
class LeaderboardManager : public Component {
 public:
  static inline Ref<LeaderboardManager> instance;

  void SilentLogin() { start(Authenticate()); }
  static void ShowLeaderboard() {}
  static void ReportScore(std::int64_t /*score*/, const std::string& /*leaderboardId*/) {}
  static void ReportScoreWithGlobalID(const std::string& /*leaderboardId*/) {}
  static bool IsAuthenticated() { return false; }
  static void AuthenticateUser() {}

 private:
  void onCreate() override;
  Routine Authenticate();
};

}  // namespace tessara
