#pragma once

#include "engine/fwd.h"

namespace tessara {

// Shows the gift of a star tier that waits to be claimed.
class QuestButton : public Component {
 public:
  Ref<Image> giftIcon;

  // Updates the open room's button, when there is one.
  static void Refresh();
  void UpdateStat();
  void HideGift();

 private:
  void onFirstFrame() override { UpdateStat(); }
};

// Adds it, with its gift icon, to the HUD's quests button of 120 by 120.
QuestButton& addQuestButton(Node& button);

}  // namespace tessara
