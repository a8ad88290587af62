/*
 * Flies pooled icons to a target while the counter there is held at its old number. Both forms of
 * SendParticleToEnd take their icon from NextParticle; the one with a speed also starts
 * AnnounceArrival, which releases the counter and raises callbackEvents.
 */
#include "word/boosters/word_buy_particle.h"

#include "core/audio/audio_manager.h"
#include "core/effects/flying_icons.h"
#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "theme/sort_order.h"

namespace tessara {

// The ends are read at each flight, since they follow the screen's shape.
ParticleTween* WordBuyParticle::NextParticle() {
  setActive(true);
  if (particles.empty()) return nullptr;
  // The index steps before use, so six icons go in the order 1, 2, 3, 4, 5, 0. A seventh send
  // takes the first icon again, even if it is still flying.
  particleNumber = (particleNumber + 1) % countOf(particles);
  ParticleTween& icon = *particles[particleNumber];
  icon.OnInit(startPosition->position, icon.node().positionForWorld(endPosiiton->worldPosition()));
  return &icon;
}

void WordBuyParticle::SendParticleToEnd() {
  ParticleTween* icon = NextParticle();
  if (!icon) return;
  icon->StartTween(0.4f);
  if (counter) icon->holding = counter->hold();
}

void WordBuyParticle::SendParticleToEnd(Vec2 startPos, float speed, float delay) {
  // This moves the stored start itself, so a later call without arguments leaves from here too.
  startPosition->setWorldPosition(startPos);
  ParticleTween* icon = NextParticle();
  if (!icon) return;
  // Distance over speed gives the seconds: 600 units at 1200 a second take 0.5. The speed must not
  // be 0.
  const float interval = distance(startPosition->canvasPosition(), endPosiiton->canvasPosition()) / speed;
  icon->StartTweenWithSpeed(interval, delay);
  start(AnnounceArrival(interval, counter ? counter->hold() : nullptr));
}

Routine WordBuyParticle::AnnounceArrival(float interval, std::shared_ptr<void> holding) {
  co_await seconds(interval);
  // The hold is dropped before the callbacks, so listeners find the counter already released.
  holding.reset();
  callbackEvents();
  AudioManager::PlayOneShot(Sound::GemsCollect);
}

void WordBuyParticle::onDisable() {
  for (const auto& icon : particles) {
    if (!icon) continue;
    // Without this, an old flight could go on moving an icon that has been hidden or reused.
    tween::kill(icon->node());
    icon->setActive(false);
  }
}

WordBuyParticle& buildWordBuyParticle(Node& parent, const std::string& picture, Node& target) {
  constexpr int kPoolSize = 6;
  Node& root = parent.addFill("Flying Icons");
  root.add<Canvas>(theme::order::kFlyIn);
  auto& pool = root.add<WordBuyParticle>();
  pool.startPosition = root.addChild("startPosition");
  pool.endPosiiton = target;
  for (int i = 0; i < kPoolSize; ++i) {
    Node& icon = root.addChild("Icon", {}, {96, 96}).hide();
    icon.add<Image>(picture).preserveAspect = true;
    auto& flight = icon.add<ParticleTween>();
    flight.targetButton = target.get<UITweenScaleOut>();
    pool.particles.push_back(flight);
  }
  return pool;
}

}  // namespace tessara
