/*
 * Ties coroutines to the RoutineState that the scheduler resumes. Awaiting a routine shares the
 * caller's state with it and runs it at once, while awaiting a Wait records there what to wait for
 * and where to go on.
 */
#include "engine/scene/routine.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scheduler.h"

namespace tessara {

Routine::Handle Routine::await_suspend(Handle caller) {
  handle_.promise().state = caller.promise().state;
  handle_.promise().caller = caller;
  return handle_;
}

// Carries an exception from the awaited routine into the one that awaits it.
void Routine::await_resume() const {
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Wait::await_suspend(Routine::Handle routine) {
  RoutineState& state = *routine.promise().state;
  state.innermost = routine;
  state.wait = std::move(*this);
  state.waitingSince = gameTime().frame;
}

Wait seconds(double duration) { return {Wait::Kind::Seconds, duration}; }
Wait nextFrame() { return seconds(0); }
Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

bool RoutineHandle::running() const {
  const auto state = state_.lock();
  return state && !state->over && state->owner;
}

void RoutineHandle::stop() {
  if (const auto state = state_.lock()) state->over = true;
}

Wait RoutineHandle::operator co_await() const {
  // The condition holds its own copy of the handle.
  return until([handle = *this] { return !handle.running(); });
}

}  // namespace tessara
