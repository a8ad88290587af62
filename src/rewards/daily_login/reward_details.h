#pragma once

#include "engine/fwd.h"
#include "rewards/tiles/gift_records.h"

namespace tessara {

// The popup that tells what a milestone's gift holds, and how far off it is.
class RewardDetails : public Component {
 public:
  Ref<Animator> myAnimator;  // with the states "ShowDetails" and "HideDetails"
  Ref<Text> claimInDaysText;

  // The tiles are made from the first list that it is given.
  void ShowRewardDetails(const std::vector<DailyBonusData>* data, bool show);
  // Also while it shrinks away.
  bool Visible() const { return activeInHierarchy() && node().scale.x > 0; }

 private:
  void CreateTiles(const std::vector<DailyBonusData>& data);

  bool createdRewards = false;
};

}  // namespace tessara
