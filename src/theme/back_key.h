// The phone's back key, which answers as the button of the panel on top does.
#pragma once

#include "engine/ui/button.h"

namespace tessara::theme {

// The back key, for the first that asks in this frame, so that a panel which it opens does not close on the same press.
bool takeBackKey();

// The back key presses the button on its node as a tap would: only while a tap on it would reach it, and no finger is
// down. So a panel under another, or under a prompt or a loading cover, leaves the key to what is on top.
class BackKey : public Component {
 public:
  bool (*onlyWhen)() = nullptr;  // a further condition of the game's, such as its pauses

 private:
  void onFrame() override;
};

// Makes the back key press this button. A ✕ does so from the start.
Button& pressOnBackKey(Button& button, bool (*onlyWhen)() = nullptr);

}  // namespace tessara::theme
