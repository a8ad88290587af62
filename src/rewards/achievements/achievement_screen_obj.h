#pragma once

#include "core/framework/screen_obj.h"

namespace tessara {

enum class AchievementsType {
  USE_HINT_ONE_LETTER = 1,
  USE_HINT_FULL_LETTER,
  USE_SHUFFLE,
  BUY_HINT_ONE_LETTER,
  BUY_HINT_FULL_LETTER,
  BUY_SHUFFLE,
  EARN_COIN,
  WIN_GAME,
  WIN_DAILY_GAME,
  PLAYED
};

// The word game's list of achievements.
class AchievementScreenObj : public ScreenObj {
 public:
  static inline Ref<AchievementScreenObj> instance;

  // The hook that the word game reports to. It has no effect.
  static void SetAchievement(AchievementsType, int /*amount*/) {}
  int numberAchievementComplete() const;
};

}  // namespace tessara
