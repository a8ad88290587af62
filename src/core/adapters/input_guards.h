#pragma once

#include "engine/fwd.h"

namespace tessara {

// True while two or more fingers are down, when most buttons ignore a tap.
bool multiTouching();
// The back key, for the first that asks in this frame, so that a panel which it opens does not close on the same press.
bool takeBackKey();

// The back key presses the button on its node, unless a finger is down.
class AndroidBackButtonNoCondition : public Component {
 protected:
  virtual bool Allowed() const { return true; }

 private:
  void onFrame() override;
};

// The same, but not while the word game is paused or prompts the player, nor under a loading overlay.
class AndroidBackButton : public AndroidBackButtonNoCondition {
  bool Allowed() const override;
};

// Plays its node's press bounce for a tap with one finger only.
class MultitouchDisable : public Component {
 public:
  void Click();
};

}  // namespace tessara
