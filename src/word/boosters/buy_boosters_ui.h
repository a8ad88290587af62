#pragma once

#include "word/boosters/booster_manager.h"

namespace tessara {

class WordBuyParticle;

// The panel that sells one booster for gems.
class BuyBoostersUI : public Component {
 public:
  BoosterType curBooster = BoosterType::SHUFFLE;
  Ref<WordBuyParticle> particle;  // flies the bought booster to its button

  void BuyBoost();

 private:
  void onDisable() override { openStoreOnce = false; }
  void OpenStore();

  bool openStoreOnce = false;
};

}  // namespace tessara
