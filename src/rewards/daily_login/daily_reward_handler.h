#pragma once

#include "engine/fwd.h"

namespace tessara {

// The daily login bonus.
class DailyRewardHandler : public Component {
 public:
  bool rewardAvailable = false, specialRewardAvailable = false;

  void OnAdSucessful();
  void OnAdSucessfulSpecial();
};

// The hidden node that carries the daily login bonus. Each time the HUD shows it, it runs one check.
Node& buildDailyBonusElement(Node& hud);

}  // namespace tessara
