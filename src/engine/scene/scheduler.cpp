/*
 * Runs routines and delayed calls from frame to frame. A routine runs at once up to its first
 * wait. After that, runFrame makes the delayed calls and then resumes the routines that are due,
 * and runEndOfFrame resumes those that wait for the frame's end. Stopping or cancelling just marks
 * an entry, which is erased after a loop, so the indices hold while callbacks run.
 */
#include "engine/scene/scheduler.h"

#include "engine/engine.h"
#include "engine/scene/game_time.h"
#include "engine/scene/lifecycle.h"

namespace tessara {
namespace {

// Sixty frames of a sixtieth must make a second, whatever the rounding.
constexpr double kTimeSlack = 1e-4;

bool mayResume(const RoutineState& state) { return !state.over && state.owner && mayRun(state.owner->node()); }

}  // namespace

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
  const auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), owner});
  state->innermost = state->routine.handle_;
  // Must be set before the first resume, because awaiting a Wait writes through this pointer.
  state->routine.handle_.promise().state = state.get();
  routines_.push_back(state);
  resume(*state);
  return RoutineHandle(state);
}

void Scheduler::resume(RoutineState& state) {
  state.innermost.resume();
  // Asks the outermost routine, since `innermost` may be one that it awaits.
  if (!state.routine.handle_.done()) return;
  state.over = true;
  guarded([&] { state.routine.await_resume(); });
}

void Scheduler::stopRoutinesOf(const Component& owner) {
  for (const auto& state : routines_)
    if (state->owner.get() == &owner) state->over = true;
}

bool Scheduler::isDue(RoutineState& state, float delta) {
  // A wait begun in this frame is not yet due, so even seconds(0) lasts until a later one.
  if (state.wait.kind == Wait::Kind::EndOfFrame || state.waitingSince == gameTime().frame) return false;
  if (state.wait.kind == Wait::Kind::Seconds) return (state.wait.remaining -= delta) <= kTimeSlack;
  try {
    // The condition may itself stop the routine, hence the second test.
    return state.wait.condition() && !state.over;
  } catch (const std::exception& error) {
    state.over = true;
    reportError(error.what());
    return false;
  }
}

void Scheduler::runFrame(float delta) {
  runDelayedCalls(delta);
  // Routines started during the loop lie beyond `count`. They may make the vector grow, but the
  // states stay where they are, behind shared pointers.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& state = *routines_[i];
    if (mayResume(state) && isDue(state, delta)) resume(state);
  }
}

void Scheduler::runEndOfFrame() {
  // Collected beforehand, so a routine that waits for the frame's end again is not resumed twice.
  std::vector<RoutineState*> due;
  for (const auto& state : routines_)
    if (state->wait.kind == Wait::Kind::EndOfFrame) due.push_back(state.get());
  for (RoutineState* state : due)
    if (mayResume(*state)) resume(*state);
  // Only here is no routine on the stack, so only here are stopped ones freed.
  std::erase_if(routines_, [](const auto& state) { return state->over || !state->owner; });
}

void Scheduler::schedule(DelayedCall call) {
  call.madeIn = gameTime().frame;
  calls_.push_back(std::move(call));
}

void Scheduler::cancel(const Object& owner, const std::string_view* name) {
  for (DelayedCall& each : calls_)
    if (each.call.owner() == &owner && (!name || each.name == *name)) each.call = {};
}

bool Scheduler::isScheduled(const Object& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const DelayedCall& each) { return each.call.owner() == &owner && each.name == name; });
}

void Scheduler::runDelayedCalls(float delta) {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    DelayedCall& each = calls_[i];
    if (each.madeIn == gameTime().frame || (engine().paused() && !each.runsWhilePaused)) continue;
    if ((each.remaining -= delta) > kTimeSlack) continue;
    // Keeps the overshoot, so repeats do not drift: a period of 1 with -0.25 remaining leaves
    // 0.75.
    each.remaining += each.period;
    // Held in a local, because the call may schedule others and move the vector's elements. `each`
    // is not used after it.
    const Callback<> call = each.period > 0 ? each.call : std::exchange(each.call, {});
    call();
  }
  std::erase_if(calls_, [](const DelayedCall& each) { return !each.call; });
}

}  // namespace tessara
