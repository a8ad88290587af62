#pragma once

#include "engine/fwd.h"

namespace tessara {

// Announces, once, that the daily quests are open.
class QuestUnlocked : public Component {
 public:
  void Exit();

 private:
  void onFirstFrame() override;
};

}  // namespace tessara
