#pragma once

#include "core/state/game_constants.h"
#include "rooms/tutorial/ui_tutorial_handler.h"

namespace tessara {

// Sits on the word game's win panel, and tells the room's onboarding that a level was won.
class UIWin : public Component {
  void onEnable() override {
    GameConstants::TutorialStep = UITutorialHandler::kLevelWon;
    GameConstants::TutorialPlayMatch3Complete = true;
    GameConstants::gamewin = true;
  }
};

}  // namespace tessara
