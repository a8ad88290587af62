/*
 * Keeps a ring of flakes falling across a node. The handler waits a random time, starts the next
 * flake just above the upper edge with random speeds, and moves on in the ring. A flake runs its
 * own three tweens and hides itself below the lower edge.
 */
#include "core/effects/snow.h"

#include "engine/prelude.h"

namespace tessara {
namespace {

float drawFrom(Vec2 range) { return rng().between(range.x, range.y); }

}  // namespace

void SnowParticleTween::StartTween(Vec2 from, float endY, float travelTime, float flipTime, float sway,
                                   float swayTime) {
  Node& flake = node();
  setActive(true);
  tween::kill(flake);
  // Starts at one end of the sway, so that the swing is centred on from.x: with 100 and a sway of
  // 15 it runs between 85 and 115.
  flake.position = from - Vec2{sway, 0};
  flake.setScale(1);
  tween::moveY(flake, endY, travelTime).ease(Ease::Linear).onComplete(this, [this] { setActive(false); });
  tween::scale(flake, Vec2{-1, 1}, flipTime).ease(Ease::InOutSine).loops(-1, Loop::Yoyo);
  tween::moveX(flake, from.x + sway, swayTime).ease(Ease::InOutSine).loops(-1, Loop::Yoyo);
}

// Flipping and swaying loop without end, so hiding a flake has to stop them.
void SnowParticleTween::onDisable() { tween::kill(node()); }

void SnowParticleHandler::onEnable() {
  particleSpawnTime = drawFrom(spawnTimeRange);
  for (const auto& flake : particles) flake->setActive(false);
}

void SnowParticleHandler::onFrame() {
  constexpr float kBeyondEdge = 40;
  if ((timerCheck += gameTime().delta) < particleSpawnTime) return;
  const Rect area = node().rect();
  // With 26 flakes and at least 0.5 seconds between them, a flake's turn comes round after 13
  // seconds or more, which is the longest fall in the default ranges. Fewer flakes could be pulled
  // back up in mid-fall.
  at(particles, particleNumber)
      ->StartTween({rng().between(area.min.x, area.max.x), area.max.y + kBeyondEdge}, area.min.y - kBeyondEdge,
                   drawFrom(speedInTime), drawFrom(rotationTime), drawFrom(offsetX), drawFrom(offsetXTime));
  particleNumber = (particleNumber + 1) % countOf(particles);
  particleSpawnTime = drawFrom(spawnTimeRange);
  timerCheck = 0;
}

SnowParticleHandler& buildSnow(Node& parent) {
  SnowParticleHandler& snow = parent.addFill("Snow").add<SnowParticleHandler>();
  for (int i = 0; i < 26; ++i) {
    // The sizes repeat in fours: 28, 37, 46 and 55.
    Node& flake = snow.node().addChild("Flake", {}, Vec2{1, 1} * (28.f + i % 4 * 9)).hide();
    flake.add<Image>("fx/snowflake");
    snow.particles.push_back(flake.add<SnowParticleTween>());
  }
  return snow;
}

}  // namespace tessara
