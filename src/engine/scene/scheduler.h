#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessara {

struct RoutineState {
  Routine routine;
  Ref<Component> owner;
  std::coroutine_handle<> innermost;  // where it goes on: itself, or a routine that it awaits
  Wait wait;
  std::int64_t waitingSince = 0;
  bool over = false;
};

// The engine's own: resumes routines and makes delayed calls.
class Scheduler {
 public:
  struct DelayedCall {
    Callback<> call;
    std::string name;
    double remaining = 0;
    double period = 0;  // above 0: repeats
    bool runsWhilePaused = false;
    std::int64_t madeIn = 0;
  };

  RoutineHandle start(Component& owner, Routine routine);
  void stopRoutinesOf(const Component& owner);

  void schedule(DelayedCall call);
  // All of the owner's when there is no name.
  void cancel(const Object& owner, const std::string_view* name);
  bool isScheduled(const Object& owner, std::string_view name) const;

  void runFrame(float delta);
  void runEndOfFrame();

 private:
  void runDelayedCalls(float delta);
  void resume(RoutineState& state);
  bool isDue(RoutineState& state, float delta);

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<DelayedCall> calls_;
};

Scheduler& scheduler();

}  // namespace tessara
