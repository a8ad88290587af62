#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// Shows another picture while an event level is played.
class MemoryIcons : public Component {
 public:
  MemoryIcons(std::string normal, std::string event) : normalIcon(std::move(normal)), eventIcon(std::move(event)) {}
  std::string normalIcon, eventIcon;

 private:
  void onFirstFrame() override;
};

// A gift's closed and open looks: a box on the quest screen, a treasure chest elsewhere.
class UIGiftSpriteHolder : public Component {
 public:
  std::string sprite1 = "icons/gift", sprite2 = "icons/gift_open";
  std::string sprite1Treasure = "icons/chest", sprite2Treasure = "icons/chest_open";

  void ChangeToSprite1() { Show(sprite1, sprite1Treasure); }
  void ChangeToSprite2() { Show(sprite2, sprite2Treasure); }

 private:
  void onCreate() override { ChangeToSprite1(); }
  void Show(const std::string& box, const std::string& treasure);
};

// The lives' info button. A touch anywhere closes its pop-up.
class InfoButton : public Component {
 public:
  Ref<Node> infoPopUp;  // with an Animator state "InfoPopUp"

  void ShowInfoPop();
  void EnableButton();

 private:
  void onLateFrame() override;
  static bool DoubleHeartsRunning();
  void SetShowing(bool show);

  bool ShowingPop = false;
};

}  // namespace tessara
