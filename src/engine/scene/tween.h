#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"

namespace tessara {

class Graphic;
class Node;
struct TweenState;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce
};
float eased(Ease ease, float t);

enum class Loop { Restart, Yoyo };

// A running animation. It moves from the next update on, reads its start value when its delay is over, runs on through
// deactivation, and dies with its target. An empty or finished Tween may be killed all the same.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween ease(Ease ease);  // OutQuad unless set
  Tween delay(float seconds);
  Tween id(std::string id);
  Tween loops(int count, Loop loop = Loop::Restart);  // -1: for ever. A sequence always restarts.
  Tween onComplete(const Object* owner, Action call);

  // For a tween::sequence.
  Tween append(Tween step);
  Tween join(Tween step);  // starts with the step before it
  Tween insert(float time, Tween step);
  Tween interval(float seconds);
  Tween call(Action call);

  bool playing() const;
  void kill();
  // Jumps to the end and runs the callbacks.
  void complete();
  Wait operator co_await() const;

 private:
  std::shared_ptr<TweenState> state_;
};

namespace tween {

Tween move(Node& node, Vec2 to, float duration);  // Node::position
Tween moveX(Node& node, float to, float duration);
Tween moveY(Node& node, float to, float duration);
Tween moveWorld(Node& node, Vec2 to, float duration);
Tween scale(Node& node, float to, float duration);
Tween scale(Node& node, Vec2 to, float duration);
Tween rotate(Node& node, float degrees, float duration);
Tween resize(Node& node, Vec2 to, float duration);
Tween fade(Node& node, float alpha, float duration);
Tween fade(Graphic& graphic, float alpha, float duration);
Tween tint(Graphic& graphic, Color to, float duration);
// Swings about the present value and settles back on it.
Tween punchScale(Node& node, float amount, float duration, int swings = 3);
Tween punchRotation(Node& node, float degrees, float duration, int swings = 5);
Tween shake(Node& node, Vec2 amount, float duration, int swings = 6);
Tween value(const Object* owner, float from, float to, float duration, std::function<void(float)> apply);
Tween sequence(const Object* owner);

// Every tween of this node, graphic or owner; or every tween with this id.
void kill(const Object& target);
void kill(std::string_view id);
bool isTweening(const Object& target);

}  // namespace tween
}  // namespace tessara
