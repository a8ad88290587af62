#pragma once

#include "core/state/enums.h"
#include "engine/fwd.h"

namespace tessara {

struct RewardInfo {
  int storyIndex = 0;
  std::string furnitureName;
  ERewardType rewardType = ERewardType::None;
  int rewardAmount = 0;
};

// Which furniture comes with a gift, and what is in it.
class FurnitureRewardHandler : public Component {
 public:
  static inline Ref<FurnitureRewardHandler> instance;

  std::string localData;
  std::vector<RewardInfo> furnitureRewards;

  void ProcessJsonData(std::string_view text);
  void UpdateForABTest();
  bool CheckIfRewardFurniture(std::string_view furnitureName) const { return BonusOf(furnitureName) != nullptr; }
  // The same answer, and a bonus found is recorded for ShowReward.
  bool IsRewardFurniture(std::string_view furnitureName);
  void ShowReward();

 private:
  void onCreate() override;
  const RewardInfo* BonusOf(std::string_view furnitureName) const;
};

}  // namespace tessara
