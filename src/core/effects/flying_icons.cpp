/*
 * Flies icons from a start to an end position and bounces a button on landing. OnInit must come
 * first, as it sets the two positions that the flights use. The StartTween variants differ in
 * time, delay and easing, and all go through Fly, whose completion calls the virtual EndTween.
 * That puts the icon back at its start, hidden and ready to fly again.
 */
#include "core/effects/flying_icons.h"

#include "core/effects/ui_tweens.h"

namespace tessara {

void FlyingIcon::OnInit(Vec2 start, Vec2 end) {
  node().position = startPosition = start;
  endPosition = end;
  setActive(false);
}

void FlyingIcon::Fly(float duration, float delay, Ease ease) {
  setActive(true);
  // Drops every tween on the node, scaling included, so Shrink has to be called after Fly.
  tween::kill(node());
  node().position = startPosition;
  tween::move(node(), endPosition, duration).delay(delay).ease(ease).onComplete(this, [this] { EndTween(); });
}

void FlyingIcon::Shrink(float from, float to, float duration, float delay, Ease ease) {
  node().setScale(from);
  tween::scale(node(), to, duration).delay(delay).ease(ease);
}

void FlyingIcon::EndTween() {
  tween::kill(node());
  node().position = startPosition;
  // The button is optional; without one the icon just vanishes.
  if (targetButton) targetButton->OnInteraction();
  setActive(false);
}

void ParticleTween::StartTween(float interval) {
  Fly(interval, 0, Ease::InQuad);
  Shrink(1.5f, 1, interval, 0, Ease::OutCubic);
}

void ParticleTween::StartTweenWithDelay(float delay) {
  Fly(0.4f, delay, Ease::InQuad);
  node().setScale(1);
}

void ParticleTween::StartTweenWithSpeed(float interval, float delay) {
  const Vec2 here = node().position;
  Fly(interval, delay, Ease::Linear);
  // Fly has put the node back at its start; this restores where it was, so that the flight sets
  // out from there.
  node().position = here;
  Shrink(1.5f, 1, interval, delay, Ease::OutQuad);
}

void ParticleTweenPosition::StartTween(float interval) {
  Fly(interval, 1, Ease::OutQuad);
  Shrink(1.2f, 0.5f, interval, 1, Ease::OutQuad);
}

void ParticleTweenPosition::StartTweenWithDelay(float delay) {
  Fly(0.4f, delay, Ease::OutCubic);
  node().setScale(1);
}

}  // namespace tessara
