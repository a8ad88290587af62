/*
 * Moves the registered tweens on by one frame. runFrame adds the frame's time to each tween and
 * calls seek, which plays through the laps passed, and show, which sets the value and seeks the
 * steps of a sequence in turn. Finished tweens are erased after the walk.
 */
#include "engine/scene/tweener.h"

#include "engine/engine.h"
#include "engine/scene/lifecycle.h"

namespace tessara {
namespace {

// Absorbs rounding, so that a step ending with its sequence's lap still finishes within that lap.
constexpr double kTimeSlack = 1e-4;

bool runsNow(const Object& target) {
  if (!engine().paused()) return true;
  if (auto* component = dynamic_cast<const Component*>(&target)) return mayRun(component->node());
  auto* node = dynamic_cast<const Node*>(&target);
  return node && mayRun(*node);
}

}  // namespace

void TweenState::show(double timeInLap) {
  // Walks by index and copies the step, since a callback run by seek may add steps and move the
  // vector.
  for (std::size_t i = 0; i < steps.size() && !over; ++i)
    if (const Step step = steps[i]; timeInLap + kTimeSlack >= step.start) step.tween->seek(timeInLap - step.start);
  if (!apply) return;
  const float share = duration > 0 ? static_cast<float>(timeInLap / duration) : 1;
  // Odd yoyo laps run backwards: a share of 0.25 becomes 0.75.
  apply(eased(ease, loop == Loop::Yoyo && lap % 2 ? 1 - share : share));
}

void TweenState::seek(double time) {
  over |= !target;
  time -= delay;
  if (over || time < -kTimeSlack) return;
  // rewind leaves begun set, so a step in a looping sequence keeps its first start value.
  if (!std::exchange(begun, true) && readStart) readStart();
  // Shows the end of each lap passed, even in a long frame. With a duration of 0.5 and 3 loops,
  // time 1.2 ends two laps and then shows 0.2 of the third.
  while (!over && time + kTimeSlack >= static_cast<double>(duration) * (lap + 1)) {
    show(duration);
    if (over) return;
    // A lap of no length would repeat here without end if the loops were endless.
    if (++lap == loops || duration <= 0) {
      over = true;
      for (const auto& callback : std::vector(onComplete)) callback();
      return;
    }
    for (const Step& step : steps) step.tween->rewind();
  }
  if (!over) show(time - static_cast<double>(duration) * lap);
}

void TweenState::rewind() {
  over = false;
  lap = 0;
  for (const Step& step : steps) step.tween->rewind();
}

Tween Tweener::add(const Object* target, float duration, Action readStart, std::function<void(float)> apply) {
  auto state = std::make_shared<TweenState>();
  state->target = target;
  state->duration = std::max(duration, 0.f);
  state->readStart = std::move(readStart);
  state->apply = std::move(apply);
  tweens_.push_back(state);
  return Tween(state);
}

void Tweener::runFrame(float delta) {
  // Fixes the count first, so tweens added by callbacks wait for the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& state = *tweens_[i];
    if (state.inSequence || !state.target || !runsNow(*state.target)) continue;
    try {
      state.seek(state.elapsed += delta);
    } catch (const std::exception& error) {
      state.over = true;
      reportError(error.what());
    }
  }
  std::erase_if(tweens_, [](const auto& state) { return state->over || state->inSequence || !state->target; });
}

}  // namespace tessara
