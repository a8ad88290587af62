/*
 * Starts and stops the tweens and timed routines that move, scale, fade or hide a component's own
 * node. In most of the components the enable hook first kills what still runs on the node, so that
 * showing it again does not stack two animations. The disable hooks of the tweens put back a known
 * alpha, scale or position for the next show. Endless motions are short sequences whose completion
 * starts the next one, and killing the node's tweens is what ends them.
 */
#include "core/effects/ui_tweens.h"

#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "engine/prelude.h"

namespace tessara {

// The remainder keeps the angle within one turn and keeps its sign: at -450 degrees a second, a
// frame of 0.1 seconds adds -45, and -360 becomes 0.
void UITweenAlwaysRotate::onFrame() { node().rotation = std::fmod(node().rotation + speed * gameTime().delta, 360.f); }

void UITweenFade::onEnable() {
  // Ends a fade still under way and puts the alpha back to fadeStartValue, so that the delay is
  // spent at the start value.
  onDisable();
  if (Graphic* image = node().get<Graphic>())
    tween::fade(*image, fadeEndValue, tweenTime).delay(delayTime).ease(Ease::Linear);
}

void UITweenFade::onDisable() {
  Graphic* image = node().get<Graphic>();
  if (!image) return;
  tween::kill(*image);
  image->color.a = fadeStartValue;
}

void UITweenInOut::onEnable() {
  tween::kill(node());
  if (tweenActive) Pulse();
}

void UITweenInOut::Pulse() {
  tween::sequence(&node())
      .append(tween::scale(node(), tweenScaleUp, tweenTimeUp).ease(Ease::OutBack))
      .append(tween::scale(node(), tweenScaleDown, tweenTimeDown))
      .onComplete(this, [this] { Pulse(); });
}

void UITweenInOut::onDisable() {
  tween::kill(node());
  // One number restores both axes, taken from the x scale at creation, so the node is expected to
  // have a uniform scale.
  node().setScale(resetScale);
}

void UITweenInOut::ToggleTween(bool em) {
  tweenActive = em;
  em ? onEnable() : onDisable();
}

void UITweenInOut::OnInteraction() { AudioManager::PlayOneShot(Sound::BUTTON); }

void UITweenMovement::onEnable() {
  tween::kill(node());
  // Taken anew on each show, after the old tweens are gone. Hiding puts this position back, so the
  // swing does not shift the node's place from one show to the next.
  onStartPosition = node().position;
  Swing();
}

void UITweenMovement::Swing() {
  tween::sequence(&node())
      .append(tween::move(node(), movement1, movement1tweenTime))
      .append(tween::move(node(), movement2, movement2tweenTime))
      .onComplete(this, [this] { Swing(); });
}

void UITweenMovement::onDisable() {
  tween::kill(node());
  node().position = onStartPosition;
}

void UITweenScaleOut::onEnable() {
  if (debug) return;
  // Leaves the scale at 0, so the node stays unseen until the delay is over.
  onDisable();
  tween::scale(node(), tweenScale, tweenTime).delay(delayTime).ease(Ease::OutBack);
}

void UITweenScaleOut::onDisable() {
  if (debug) return;
  tween::kill(node());
  node().setScale(0);
}

void UITweenScaleOut::OnInteraction() {
  if (WordIntroRunning()) return;
  tween::kill(node());
  // The bounce starts from 0.8 whatever the scale was, so quick presses in a row do not add up.
  node().setScale(0.8f);
  tween::scale(node(), tweenScale, tweenInteractionTime).ease(Ease::OutBack);
  PlayPressSounds();
}

void UITweenScaleOut::PlayPressSounds() const {
  if (playAudio) AudioManager::PlayOneShot(Sound::BUTTON);
  if (playAudioCrossButton) AudioManager::PlayOneShot(Sound::CrossButton);
}

void UITweenScaleOut::OnEnterAnimation() {
  // The reverse of the test in onEnable: a component pops in either by being shown or by this
  // call, but not by both.
  if (!debug) return;
  tween::kill(node());
  node().setScale(0);
  tween::scale(node(), tweenScale, 0.7f).ease(Ease::InOutBack);
  if (Image* image = node().get<Image>()) {
    tween::kill(*image);
    image->color.a = 0;
    tween::fade(*image, 1, 0.4f).ease(Ease::Linear);
  }
}

void UITweenScaleOutEditLayout::onEnable() {
  if (debug) return;
  // The position is stored on the first show only. Later shows reuse it, since the node may have
  // been hidden in the middle of a drift.
  const Vec2 home = *(orignalPosition = orignalPosition.value_or(node().position));
  UITweenScaleOut::onEnable();
  // Each axis starts 50 units nearer the middle: a home of (300, -200) gives a start of (250,
  // -150).
  const Vec2 from = EditingDesign() ? home : home + Vec2{home.x > 0 ? -50 : 50, home.y > 0 ? -50 : 50};
  node().position = from;
  // In whole units, so that the drift ends exactly where the button was placed.
  tween::value(&node(), 0, 1, tweenTime,
               [this, from, home](float share) {
                 const Vec2 place = from + (home - from) * share;
                 node().position = share < 1 ? Vec2{std::round(place.x), std::round(place.y)} : home;
               })
      .delay(rng().between(0.1f, 0.3f))
      .ease(Ease::Linear);
}

void UITweenScaleOutEditLayout::OnInteraction() {
  if (!WordIntroRunning() && playAudio) AudioManager::PlayOneShot(Sound::BUTTON);
}

void UITweenStoreTab::OnEnterAnimation() {
  const float delay = delayTime + additionaldelayTime;
  tween::kill(node());
  node().alpha = 0;
  node().scale = {0, someScale};
  // Seen from the front, a turn about the upright axis is a change of width.
  tween::value(&node(), someScale, 1, scaletweenTime, [this](float s) { node().scale.y = s; })
      .delay(delay)
      .ease(Ease::OutBack);
  // The width follows the current height: at a turn of 60 degrees and a height of 0.8 it is 0.4.
  // At 90 degrees the tab is edge-on and has no width.
  tween::value(&node(), 90, 0, rotationtweenTime,
               [this](float turn) { node().scale.x = node().scale.y * std::cos(radians(turn)); })
      .delay(delay)
      .ease(Ease::OutBack);
  tween::fade(node(), 1, fadetweenTime).delay(delay).ease(Ease::Linear);
}

Routine NotificationAnime::SlideInAndOut() {
  co_await Slide(endPos);
  co_await seconds(1);
  co_await Slide(startPos);
  setActive(false);
}

Routine NotificationAnime::Slide(Vec2 to) { co_await tween::move(node(), to, 0.2f).ease(Ease::Linear); }

void DeactiveElement::onEnable() {
  // With `iap`, the first call after a show only sets the flag. Leaving the app calls onEnable
  // again through onPause, and that call gets past this test and starts the count.
  if (iap && !std::exchange(firstCall, true)) return;
  restart(timer, HideLater());
}

void DeactiveElement::onDisable() {
  firstCall = false;
  setActive(false);
}

void DeactiveElement::onPause(bool paused) {
  if (paused) onEnable();
}

Routine DeactiveElement::HideLater() {
  co_await seconds(time);
  setActive(false);
}

UITweenScaleOut& addPressBounce(Button& button, bool closeSound, bool popIn) {
  UITweenScaleOut& bounce = button.node().add<UITweenScaleOut>();
  bounce.playAudio = !closeSound;
  bounce.playAudioCrossButton = closeSound;
  // Without `popIn`, `debug` turns off the show and hide hooks, so the button keeps its scale
  // while hidden.
  bounce.debug = !popIn;
  button.onClick.add(button.node().add<MultitouchDisable>(), &MultitouchDisable::Click);
  return bounce;
}

}  // namespace tessara
