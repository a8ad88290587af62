#pragma once

#include <map>
#include <vector>

#include "core/state/enums.h"
#include "engine/fwd.h"
#include "theme/counter.h"

namespace tessara {

// One group of reward icons that pop up at its node and fly, one after another, to a landing point.
class UIParticle : public Component {
 public:
  std::vector<Ref<Node>> particles;
  Ref<Node> endPositionRectTransform;
  float startScale = 1, endScale = 0.6f;
  float delayValue = 0.1f;
  Signal<> callbackEvents;  // the fly-in has ended
  Signal<> onFirstLanding;
  Ref<theme::Counter> counter;  // where they land; it keeps its number until the first one is there

  void OnInitialise(int amount, float delay);
  void SetEndPositionParent(Vec2 pos) { endPositionRectTransform->position = pos; }

 private:
  void onEnable() override { start(FlyIn()); }
  void onDisable() override { holding.reset(); }
  Routine FlyIn();
  void RecallIcons();
  void Land();

  std::shared_ptr<void> holding;
  float startDelay = 0;
  int particleLength = 0;
};

// A screen's fly-ins, by reward kind.
class UIParticleHandler : public Component {
 public:
  ~UIParticleHandler() override;

  std::map<ERewardType, Ref<UIParticle>> elements;
  Ref<UIParticle> furnitureCoinParticleElement, gemsParticle2Element;

  // `amount` is the number of icons wanted. Kinds without a group show nothing.
  void ShowParticle(ERewardType rewardType, int amount, float startDelay = 0);
  void SendGemsParticle2(int amount, float startDelay);
  void EnableFurnitureParticle(const Node& endParent);

  static void PlayCoinParticleSfx();
  static void PlayGemParticleSfx();
  static void PlayBoostParticleSfx();
  void GiveRewardOnAnimationEnd() {}

 private:
  void onFirstFrame() override;
};

// Where each kind lands. The landing points follow these nodes, shown or not.
struct FlyInTargets {
  Node& coins;
  Node& gems;
  Node& shuffle;
  Node& bulb;
  Node& glass;
  Node& star;
  // The counters that the coins and the gems land on.
  theme::Counter* coinsCounter = nullptr;
  theme::Counter* gemsCounter = nullptr;
};

// The groups start at the middle of `parent`, and are drawn over every panel.
UIParticleHandler& buildParticleHandler(Node& parent, const FlyInTargets& targets);

}  // namespace tessara
