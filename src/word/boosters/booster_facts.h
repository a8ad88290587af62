#pragma once

#include "analytics/analytics_types.h"
#include "core/state/enums.h"
#include "rewards/achievements/achievement_screen_obj.h"
#include "word/boosters/booster_manager.h"

namespace tessara {

// What tells one booster from another.
struct BoosterFacts {
  BoosterType type;
  ERewardType reward;
  ESourceItemType item;  // its name is also the name of the button's tap
  AchievementsType achievement;
  const char* name;
  const char* purchasePanel;
  int price;           // in gems
  int olderFreeLevel;  // where installs outside the new-install variant are given a use
};

inline constexpr BoosterFacts kBoosters[] = {{BoosterType::WORD_HINT_TILE, ERewardType::Bulb, ESourceItemType::bulb,
                                              AchievementsType::USE_HINT_ONE_LETTER, "bulb", "letter", 150, 6},
                                             {BoosterType::SHOW_FULL_WORD, ERewardType::Glass, ESourceItemType::rocket,
                                              AchievementsType::USE_HINT_FULL_LETTER, "glass", "tile", 190, 9},
                                             {BoosterType::SHUFFLE, ERewardType::Shuffle, ESourceItemType::shuffle,
                                              AchievementsType::USE_SHUFFLE, "shuffle", "shuffle", 90, 3}};

inline const BoosterFacts& factsOf(BoosterType type) { return at(kBoosters, static_cast<int>(type) - 1); }

}  // namespace tessara
