#pragma once

#include <optional>

#include "engine/fwd.h"

// Components that animate their own node from when it is shown until it is hidden.
namespace tessara {

class UITweenAlwaysRotate : public Component {
 public:
  explicit UITweenAlwaysRotate(float degreesPerSecond = -450) : speed(degreesPerSecond) {}
  float speed;
  void ToggleSpinner(bool show) { setActive(show); }

 private:
  void onFrame() override;
};

// Fades the node's graphic.
class UITweenFade : public Component {
 public:
  float delayTime = 0.015f, tweenTime = 0.3f, fadeStartValue = 1, fadeEndValue = 0;

 private:
  void onEnable() override;
  void onDisable() override;
};

// An endless pulse.
class UITweenInOut : public Component {
 public:
  UITweenInOut() = default;
  UITweenInOut(float scaleUp, float timeEachWay)
      : tweenTimeUp(timeEachWay), tweenScaleUp(scaleUp), tweenTimeDown(timeEachWay) {}
  float tweenTimeUp = 0.2f, tweenScaleUp = 1.5f, tweenTimeDown = 0.3f, tweenScaleDown = 1;
  bool tweenActive = true;

  void ToggleTween(bool em);
  void OnInteraction();

 private:
  void onCreate() override { resetScale = node().scale.x; }
  void onEnable() override;
  void onDisable() override;
  void Pulse();

  float resetScale = 1;
};

// Back and forth between two positions, for ever.
class UITweenMovement : public Component {
 public:
  UITweenMovement(Vec2 first, Vec2 second, float timeEachWay = 0.3f)
      : movement1(first), movement2(second), movement1tweenTime(timeEachWay), movement2tweenTime(timeEachWay) {}
  Vec2 movement1, movement2;
  float movement1tweenTime, movement2tweenTime;

 private:
  void onEnable() override;
  void onDisable() override;
  void Swing();

  Vec2 onStartPosition;
};

// Pops in when shown, and bounces with a click when pressed.
class UITweenScaleOut : public Component {
 public:
  explicit UITweenScaleOut(float delay = 0.015f) : delayTime(delay) {}
  float tweenInteractionTime = 0.3f, delayTime, tweenTime = 0.3f, tweenScale = 1;
  bool playAudio = true, playAudioCrossButton = false;
  bool debug = false;  // pops only through OnEnterAnimation

  virtual void OnInteraction();
  void OnEnterAnimation();

 protected:
  void onEnable() override;
  void onDisable() override;
  static bool WordIntroRunning();
  void PlayPressSounds() const;
};

// The room HUD's kind: it also drifts in from the middle, and only clicks when pressed.
class UITweenScaleOutEditLayout : public UITweenScaleOut {
 public:
  void OnInteraction() override;

 private:
  void onEnable() override;
  static bool EditingDesign();

  std::optional<Vec2> orignalPosition;
};

// Flips a shop tab in about its upright axis.
class UITweenStoreTab : public Component {
 public:
  float someScale = 0.6f, delayTime = 0, additionaldelayTime = 0;
  float scaletweenTime = 0.3f, rotationtweenTime = 0.3f, fadetweenTime = 0.3f;

  void OnEnterAnimation();
  void OnExitAnimation() {}

 private:
  void onEnable() override { OnEnterAnimation(); }
};

// A notice that slides in, stays a second, slides out and hides.
class NotificationAnime : public Component {
 public:
  NotificationAnime(Vec2 hidden, Vec2 shown) : startPos(hidden), endPos(shown) {}
  Vec2 startPos, endPos;

 private:
  void onEnable() override { start(SlideInAndOut()); }
  Routine SlideInAndOut();
  Routine Slide(Vec2 to);
};

// Hides its node a while after it is shown. With `iap`, the count only starts once the app has been left.
class DeactiveElement : public Component {
 public:
  explicit DeactiveElement(float seconds = 1, bool iap = false) : time(seconds), iap(iap) {}
  float time;
  bool iap;

 private:
  void onEnable() override;
  void onDisable() override;
  void onPause(bool paused) override;
  void onFocus(bool focused) override { onPause(!focused); }
  Routine HideLater();

  RoutineHandle timer;
  bool firstCall = false;
};

// Gives a button the game's press bounce and its click (or the close sound), guarded against a second finger.
// With `popIn` it also pops in when shown.
UITweenScaleOut& addPressBounce(Button& button, bool closeSound = false, bool popIn = false);

}  // namespace tessara
