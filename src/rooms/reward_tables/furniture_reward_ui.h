#pragma once

#include "core/state/enums.h"
#include "engine/fwd.h"

namespace tessara {

// The gift that comes with a piece of furniture: it flies in, opens, and is claimed or first doubled by a video.
class FurnitureRewardUI : public Component {
 public:
  void SetGiftPositonToTheFurnitureButtonPosition(const Node& startSpot);
  void ShowReward(ERewardType kind, int count);
  void Init();
  void HideOptions();
  void ClaimReward();
  void DoubleReward();
  void ShowNoAds();
  void OnAdSuccess();
  // The advertising hub's whole receiver, for a video completed while this panel is shown.
  void OnRewardedVideoCompleted();
  void HideRewards() { setActive(false); }
  void ShowOptions();

  Ref<Image> rewardIconImage;
  Ref<Text> rewardCount;
  Ref<Button> claimButton, doubleRewardButton;
  Ref<Node> backdrop, giftContainer, confettiBlast;
  Ref<Node> giftObjectRectElement;  // rests at the origin of its parent
  Ref<Node> tGift;                  // the lid
  Ref<Animator> giftBoxAnimator;

 private:
  void OpenGift();
  void Credit(int amount);

  ERewardType currentReward = ERewardType::None;
  int currentRewardCount = 0;
  int adMultiplier = 1;
};

// On a hidden node.
FurnitureRewardUI& buildFurnitureRewardUI(Node& parent);

}  // namespace tessara
