#pragma once

#include "core/state/enums.h"
#include "core/state/stored.h"
#include "engine/base/json.h"
#include "engine/fwd.h"

namespace tessara {

struct RoomRewardInfo {
  int storyIndex = 0;
  int rewardAmount = 0;
  ERewardType rewardType = ERewardType::None;
  int rewardTimeInSec = 0;  // above 0: a timed reward
};

// What the override text gives one room, where it gives anything.
struct RoomRewardOverride {
  std::optional<std::pair<ERewardType, int>> payout;  // the kind and the amount
  std::optional<int> seconds;
};

// What finishing each room pays.
class RoomRewardsManager : public Component {
 public:
  static inline Ref<RoomRewardsManager> instance;
  // Overrides both this table and the furniture bonuses.
  static constexpr StoredText ABStoryRewards{"ABStoryRewards"};

  std::string localData;
  std::vector<RoomRewardInfo> roomRewards;  // story n takes element n - 1
  bool IsEqualAndAboveVersion_2_7_1 = false;

  static ERewardType GetRewardType(std::string_view name);
  void ProcessJsonData(std::string_view text);
  void UpdateForABTest();
  // As read with the table. A timed reward of the room pays it too.
  RoomRewardOverride OverrideFor(int story) const;

 private:
  void onCreate() override;
  void onFirstFrame() override;

  Json completeOverrides = Json::array();
};

// The persistent root of both reward tables and of the furniture surcharges.
void buildRoomRewardManagers(Node& root);

}  // namespace tessara
