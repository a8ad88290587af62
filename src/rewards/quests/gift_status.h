#pragma once

#include "engine/fwd.h"

namespace tessara {

// One of the quest screen's six chests: closed, open, or on its way into the reward panel.
class GiftStatus : public Component {
 public:
  Ref<Button> button;
  Ref<Image> myImage;
  Ref<Node> unlockedObj, rays;
  // What travels: it holds the closed chest, which has the state "giftJump", and the opened look.
  Ref<Node> giftAnimator, openedLook;
  Ref<Animator> jumper;
  bool isUnlocked = false;

  void UpdateState();
  // Shows it open, and takes no more taps.
  void MarkUnlocked();
  void UnlockSequence();
  // Ends the sequence, and takes the travelling chest back.
  void HideGiftAnimator();

 private:
  void onFrame() override;
  Routine MoveToRewardPanel();
  Routine PlaySounds();
  void ShowOpened(bool opened);

  RoutineHandle move;
};

// Pulses a gift's picture for as long as it is shown.
class GiftTween : public Component {
 public:
  Vec2 tweenScale{1, 1}, tweenScale1{1.1f, 1.1f}, tweenScale2{0.9f, 0.9f};
  float tweenTime = 0.2f;

  void TweenGift();

 private:
  void onEnable() override { TweenGift(); }
  void onDisable() override { Settle(); }
  void Settle();
};

}  // namespace tessara
