#pragma once

#include "engine/fwd.h"
#include "rewards/tiles/gift_records.h"

namespace tessara {

// The tile of one daily-login or welcome-back gift: its icon and its amount.
class GiftDetails : public Component {
 public:
  Ref<Image> giftImage;
  Ref<Text> amountText;
  ERewardType thisGift = ERewardType::None;
  int rewardAmount = 0;

  void UpdateGift();
  // Changes only the text: whoever pays keeps the multiplier.
  void DoubleGift();
  void Show(const GiftReward& gift);
};

// A new tile in `slot`, 90 units wide before scaling.
GiftDetails& addGiftTile(Node& slot, const GiftReward& gift, Vec2 position = {}, float scale = 1);

// Marks the button of a gift whose contents can be looked at.
class GiftButton : public Component {
 public:
  Ref<Node> rewardInfo;
};

}  // namespace tessara
