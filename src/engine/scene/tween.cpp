/*
 * Builds animations and joins them into sequences. A Tween is a handle on a shared TweenState: the
 * setters write into that state and return a copy of the handle, so calls chain and each copy
 * steers the same animation. The functions in tween:: wrap a field of the target in closures and
 * register them with tweener(), whose frame loop runs them through TweenState::seek. Killing marks
 * the state as over, and the frame loop drops it later.
 */
#include "engine/scene/tween.h"

#include "engine/scene/canvas.h"
#include "engine/scene/tweener.h"

namespace tessara {

Tween Tween::ease(Ease ease) {
  state_->ease = ease;
  return *this;
}

Tween Tween::delay(float seconds) {
  state_->delay = seconds;
  return *this;
}

Tween Tween::id(std::string id) {
  state_->id = std::move(id);
  return *this;
}

// seek ends when its lap count equals this one. Counting starts at 1, so 0 would not match and is
// taken as 1.
Tween Tween::loops(int count, Loop loop) {
  state_->loops = count == 0 ? 1 : count;
  state_->loop = loop;
  return *this;
}

Tween Tween::onComplete(const Object* owner, Action call) {
  state_->onComplete.emplace_back(owner, std::move(call));
  return *this;
}

Tween Tween::append(Tween step) { return insert(state_->duration, step); }

Tween Tween::join(Tween step) { return insert(state_->lastStepStart, step); }

// Reads the step's length now, so set its delay and loops before adding it. With a duration of
// 0.5, appending a step of 0.3 starts it at 0.5 and makes the duration 0.8; a join after that also
// starts at 0.5.
Tween Tween::insert(float time, Tween step) {
  // A step that loops for ever makes the sequence as good as endless.
  constexpr float kEndless = 1e7f;
  // The frame loop skips and then drops such a step; the sequence keeps it alive and passes it the
  // time.
  step.state_->inSequence = true;
  state_->steps.push_back({time, step.state_});
  state_->lastStepStart = time;
  state_->duration = std::max(state_->duration, step.state_->loops < 0 ? kEndless : time + step.state_->length());
  return *this;
}

Tween Tween::interval(float seconds) {
  state_->lastStepStart = state_->duration;
  state_->duration += seconds;
  return *this;
}

// An empty sequence is over as soon as it is reached, so its callback acts as a step of no length.
Tween Tween::call(Action call) {
  const Object* owner = state_->target.get();
  return append(tween::sequence(owner).onComplete(owner, std::move(call)));
}

bool Tween::playing() const { return state_ && !state_->over && state_->target; }

void Tween::kill() {
  if (state_) state_->over = true;
}

void Tween::complete() {
  if (!playing()) return;
  const auto state = state_;  // a callback may replace this handle
  // Makes the present lap of an endless tween its last, so that the seek below comes to an end.
  if (state->loops < 0) state->loops = state->lap + 1;
  state->seek(state->length() + 1.0);
}

Wait Tween::operator co_await() const {
  return until([tween = *this] { return !tween.playing(); });
}

namespace tween {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The field lives in the target, and the tween dies with the target, so the reference is safe.
template <class T, class Blend>
Tween animate(const Object& target, T& field, float duration, Blend blend) {
  // Shared because readStart fills it after the delay and apply reads it at each step.
  const auto from = std::make_shared<T>();
  return tweener().add(
      &target, duration, [from, &field] { *from = field; },
      [from, &field, blend](float t) { field = blend(*from, t); });
}

template <class T>
Tween towards(const Object& target, T& field, T to, float duration) {
  using tessara::lerp;
  using tween::lerp;
  // At t == 1 this gives the goal itself, free of the rounding in a + (b - a).
  return animate(target, field, duration, [to](T from, float t) { return t == 1 ? to : lerp(from, to, t); });
}

// Each swing is half a sine wave damped by 1 - t, which brings the field back to its start value.
// With 3 swings it is off by +0.83 of the amount at t = 1/6 and by -0.5 at t = 1/2.
template <class T>
Tween swing(const Object& target, T& field, T amount, float duration, int swings) {
  const auto blend = [=](T from, float t) { return from + amount * (std::sin(radians(180) * swings * t) * (1 - t)); };
  return animate(target, field, duration, blend).ease(Ease::Linear);
}

}  // namespace

Tween move(Node& node, Vec2 to, float duration) { return towards(node, node.position, to, duration); }
Tween moveX(Node& node, float to, float duration) { return towards(node, node.position.x, to, duration); }
Tween moveY(Node& node, float to, float duration) { return towards(node, node.position.y, to, duration); }
Tween scale(Node& node, float to, float duration) { return scale(node, Vec2{to, to}, duration); }
Tween scale(Node& node, Vec2 to, float duration) { return towards(node, node.scale, to, duration); }
Tween rotate(Node& node, float degrees, float duration) { return towards(node, node.rotation, degrees, duration); }
Tween resize(Node& node, Vec2 to, float duration) { return towards(node, node.size, to, duration); }
Tween fade(Node& node, float alpha, float duration) { return towards(node, node.alpha, alpha, duration); }
Tween fade(Graphic& graphic, float alpha, float duration) { return towards(graphic, graphic.color.a, alpha, duration); }
Tween tint(Graphic& graphic, Color to, float duration) { return towards(graphic, graphic.color, to, duration); }

Tween moveWorld(Node& node, Vec2 to, float duration) {
  // Converts the goal anew at each step, so the path follows a change in the mapping from world to
  // position.
  return animate(node, node.position, duration,
                 [&node, to](Vec2 from, float t) { return tessara::lerp(from, node.positionForWorld(to), t); });
}

Tween punchScale(Node& node, float amount, float duration, int swings) {
  return swing(node, node.scale, Vec2{amount, amount}, duration, swings);
}

Tween punchRotation(Node& node, float degrees, float duration, int swings) {
  return swing(node, node.rotation, degrees, duration, swings);
}

Tween shake(Node& node, Vec2 amount, float duration, int swings) {
  return swing(node, node.position, amount, duration, swings);
}

// Needs a live owner: with null the next frame drops the tween before apply is called.
Tween value(const Object* owner, float from, float to, float duration, std::function<void(float)> apply) {
  return tweener().add(owner, duration, nullptr, [=](float t) { apply(t == 1 ? to : lerp(from, to, t)); });
}

Tween sequence(const Object* owner) { return tweener().add(owner, 0, nullptr, nullptr); }

void kill(const Object& target) {
  // Marks without erasing, so a callback may call this while runFrame walks the list.
  for (const auto& state : tweener().all())
    if (!state->inSequence && state->target.get() == &target) state->over = true;
}

void kill(std::string_view id) {
  for (const auto& state : tweener().all())
    if (state->id == id) state->over = true;
}

bool isTweening(const Object& target) {
  const auto& all = tweener().all();
  return std::any_of(all.begin(), all.end(),
                     [&](auto& state) { return !state->over && state->target.get() == &target; });
}

}  // namespace tween
}  // namespace tessara
