#pragma once

#include "engine/fwd.h"

namespace tessara {

// The tile of one live-event or quest gift: its picture and its amount.
class GiftRewardsInfo : public Component {
 public:
  Ref<Image> myImage;
  Ref<Text> valueText;

  // `type` is a RewardH::AllRewards; unlimited lives are counted in minutes. `useplus` puts "x" before the amount.
  void UpdateGift(int type, int rewardAmount, bool useplus);
  void DoubleReward();

 private:
  void ShowAmount(int amount);
  bool ShowsTime() const;

  int rewardAmountThis = 0, curType = 0;
  bool usePlusHere = false;
};

// The tile's template, about 60 units square: screens show it at several times that.
void buildGiftRewardsInfo(Node& node);

}  // namespace tessara
