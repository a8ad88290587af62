#pragma once

#include <memory>

#include "engine/fwd.h"
#include "engine/scene/tween.h"

namespace tessara {

class UITweenScaleOut;

// An icon that flies between two anchored positions, and bounces a button as it lands.
class FlyingIcon : public Component {
 public:
  Ref<UITweenScaleOut> targetButton;

  void OnInit(Vec2 start, Vec2 end);
  virtual void EndTween();

 protected:
  void Fly(float duration, float delay, Ease ease);
  void Shrink(float from, float to, float duration, float delay, Ease ease);

  Vec2 startPosition, endPosition;
};

// A bought booster on its way to its button. Landing refreshes the word screen's counts.
class ParticleTween : public FlyingIcon {
 public:
  void StartTween(float interval);
  void StartTweenWithDelay(float delay);
  void StartTweenWithSpeed(float interval, float delay);
  void EndTween() override;
  void EndTween2() { FlyingIcon::EndTween(); }

  std::shared_ptr<void> holding;  // the counter it lands on, until it is there

 private:
  void onDisable() override { holding.reset(); }
};

// An extra word on its way to the jar.
class ParticleTweenPosition : public FlyingIcon {
 public:
  void StartTween(float interval);
  void StartTweenWithDelay(float delay);
};

// A letter that flies off by itself: to the extra-words button, or to its place in the answer grid.
class MoveTo : public Component {
 public:
  bool moveToCorrect = false;
  Vec2 movePos;  // in the world
  float delay = 0, toScale = 1;
  Ref<Node> parentTransform;

 private:
  void onFirstFrame() override { start(Fly()); }
  Routine Fly();
};

}  // namespace tessara
