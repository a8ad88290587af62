#pragma once

#include "core/state/stored.h"
#include "engine/fwd.h"

namespace tessara {

// Coins won by a level-end video are added to the price of the next furniture to go on offer. This keeps the list.
class LevelEndRewardsManager : public Component {
 public:
  struct FurnitureCostInfo {
    int index = 0;              // the story
    std::string furnitureName;  // empty until a piece takes the surcharge
    int addOnCost = 0;
  };

  static inline Ref<LevelEndRewardsManager> instance;
  static constexpr StoredText levelEndRewardJson{"levelEndRewardJson"};

  void AddOnFurnitureCost(int cost);
  // A piece that registers for the first time takes the oldest surcharge waiting.
  void AddFurniture(int story, const std::string& name);
  int GetAddOnCost(int story, const std::string& name) const;
  void RemoveFurniture(int story, const std::string& name);
  void ProcessJsonData(std::string_view text);
  void UpdateJsonFile() const;

 private:
  void onCreate() override;
  std::vector<FurnitureCostInfo>::const_iterator Find(int story, const std::string& name) const;

  std::vector<FurnitureCostInfo> rewardedFurniture;
};

}  // namespace tessara
