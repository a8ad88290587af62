#pragma once

#include "engine/fwd.h"

namespace tessara {

// Shows the gift of a star tier that waits to be claimed.
class QuestButton : public Component {
 public:
  void UpdateStat();
};

// Adds it, with its gift icon, to the HUD's quests button of 120 by 120.
QuestButton& addQuestButton(Node& button);

}  // namespace tessara
