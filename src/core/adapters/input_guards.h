#pragma once

#include "engine/fwd.h"
#include "theme/back_key.h"

namespace tessara {

using theme::takeBackKey;

// True while two or more fingers are down, when most buttons ignore a tap.
bool multiTouching();
// The back key is for a button only while the word game is not paused and prompts nothing, and no loading overlay
// runs. A condition for pressOnBackKey.
bool backKeyOutsidePauses();

// Plays its node's press bounce for a tap with one finger only.
class MultitouchDisable : public Component {
 public:
  void Click();
};

}  // namespace tessara
