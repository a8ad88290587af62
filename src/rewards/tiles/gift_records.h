#pragma once

#include <string>
#include <vector>

#include "core/state/enums.h"

namespace tessara {

// One gift of a list.
struct GiftReward {
  ERewardType rewardType = ERewardType::None;
  int amount = 1;
};

// A gift of the daily login bonus, with the picture that reveals it.
struct DailyBonusData : GiftReward {
  std::string elementImage;
};

// A milestone of the daily login bonus: what is given once `atDay` daily gifts have been collected.
struct SpecialRewards {
  int atDay = 0;
  std::vector<DailyBonusData> dayRewards;
};

inline bool isBooster(ERewardType kind) {
  return kind == ERewardType::Shuffle || kind == ERewardType::Bulb || kind == ERewardType::Glass;
}
// The daily login and the welcome-back gift pay and picture no other kinds.
inline bool isGiftKind(ERewardType kind) { return kind == ERewardType::Gems || isBooster(kind); }

}  // namespace tessara
