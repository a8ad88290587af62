#pragma once

#include "engine/fwd.h"

namespace tessara {

class SceneObject;
class UITweenInOut;

// A locked object's price tag. A tap pops its buy bubble out, and a tap on that buys the object. A tag that calls for
// attention hops and opens its bubble by itself until the player taps it.
class UnlockButton : public Component {
 public:
  Ref<SceneObject> myObject;
  Ref<Text> unlockValueText, buyValueText, displayName;
  Ref<Image> tagImage;
  Ref<Button> button;
  Color unlockable, notUnlockable;
  Ref<Animator> buyButtonAnim;
  Ref<UITweenInOut> tweenInOut, selftweenInOut;
  Ref<Node> plusSign, rewardGameobject, giftTag, rewardStickerPopout;
  bool hasReward = false;
  bool FromFunction = false;  // the room screen, not the player, is closing the bubble
  bool isButtonOut = false;

  void PopInOut();
  void OnPressedChanged(bool pressed);  // of the tag or of Buy
  void ForcePopIN();
  void UnlockMyObject();
  void ShowQuest();
  void HideBuy();
  void StopJump();
  void ShowPrice();  // on the tag and on the bubble's Buy button

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void ShowBonusDecoration();
  void EnableEffect();
  bool WantsAttention() const;
  void PopOut();
  void TakeOverFromLoop();
  void InAnime();
  void LogTap(const char* name) const;
  void LogEventForPopIn();
  void LogEventForUnlocked();
  void StartJumping();

  bool fromAnimation = false, editButtonClicked = false, hasJumpAnim = false;
  Vec2 startPosition;
};

// The template "Unlock Button", drawn at twice the size at which it is shown.
void buildUnlockButton(Node& node, SceneObject& object);

}  // namespace tessara
