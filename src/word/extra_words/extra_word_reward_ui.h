/*
 * Carries the gift dialog's nodes together with the pending reward's kind, amount, multiplier and
 * claim flag. ShowRandomReward is the way in, from the list popup or its gift button, and the
 * dialog's two buttons lead to ClaimReward and DoubleReward.
 */
#pragma once

#include "core/state/game_constants.h"
#include "engine/fwd.h"

namespace tessara {

// The gift for ten extra words, which a rewarded video doubles.
class ExtraWordRewardUI : public Component {
 public:
  Ref<Image> rewardIcon;
  Ref<Text> rewardCount;
  Ref<Button> claimButton, doubleRewardButton;
  // Borrowed from the list popup: hiding either one here hides it there.
  Ref<Node> closeButtonObject, mainPanel;  // the popup's
  Ref<Node> giftFinalPositionRectElement, giftObjectRectElement, tGift, bGift, giftContainer, confettiBlast;
  Ref<Animator> giftBoxAnimator;

  void ShowRandomReward();
  void ClaimReward();
  void DoubleReward();
  void OnAdSuccess();

 private:
  void ShowReward(ERewardType kind, int amount);
  void SetMultiplier(int multiplier);
  void BringGiftIn();
  void OpenGift();
  void Credit(int amount);

  ERewardType currentReward = ERewardType::None;
  int currentRewardCount = 0;
  int adMultiplier = 1;
  bool claim = false;
};

}  // namespace tessara
