#pragma once

#include <vector>

#include "engine/fwd.h"

namespace tessara {

// One flake: it falls, flips and sways, and hides at the bottom.
class SnowParticleTween : public Component {
 public:
  void StartTween(Vec2 from, float endY, float travelTime, float flipTime, float sway, float swayTime);

 private:
  void onDisable() override;
};

// Lets flakes fall across its node, reusing them in turn. Each range is {lowest, highest}.
class SnowParticleHandler : public Component {
 public:
  Vec2 spawnTimeRange{0.5, 0.8}, speedInTime{9, 13}, rotationTime{1, 3}, offsetX{10, 20}, offsetXTime{2, 6};
  std::vector<Ref<SnowParticleTween>> particles;

 private:
  void onEnable() override;
  void onFrame() override;

  int particleNumber = 0;
  float timerCheck = 0, particleSpawnTime = 0;
};

SnowParticleHandler& buildSnow(Node& parent);

}  // namespace tessara
