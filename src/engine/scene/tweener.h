#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/tween.h"

namespace tessara {

// One animation, or a sequence of them.
struct TweenState {
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Object> target;
  Action readStart;                  // once, when the delay is over
  std::function<void(float)> apply;  // with the eased share of the way
  std::vector<Step> steps;
  std::vector<Callback<>> onComplete;
  std::string id;
  Ease ease = Ease::OutQuad;
  Loop loop = Loop::Restart;
  float delay = 0;
  float duration = 0;
  float lastStepStart = 0;
  double elapsed = 0;
  int loops = 1;
  int lap = 0;
  bool begun = false;
  bool over = false;
  bool inSequence = false;

  float length() const { return delay + duration * std::max(loops, 1); }
  // Shows the moment `time` since it was made, and runs the callbacks passed on the way.
  void seek(double time);
  void rewind();

 private:
  void show(double timeInLap);
};

// The engine's own: moves every tween on.
class Tweener {
 public:
  Tween add(const Object* target, float duration, Action readStart, std::function<void(float)> apply);
  void runFrame(float delta);
  const std::vector<std::shared_ptr<TweenState>>& all() const { return tweens_; }

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

Tweener& tweener();

}  // namespace tessara
