#pragma once

#include "engine/scene/component.h"

namespace tessara {

// Delayed tasks that, unlike Component::after, are routines: they are dropped on an inactive node and stop with it.
// An object of it is a plain countdown.
class Timer {
 public:
  using Task = Action;
  static void Schedule(Component& behaviour, float delay, Task task) { behaviour.start(Run(delay, std::move(task))); }
  // Stops the component's other routines too.
  static void StopSchedule(Component& behaviour) { behaviour.stopAllRoutines(); }

  explicit Timer(float time) : alarmTime(time) {}
  bool Tick(float time);
  void Clear() { currentTime = 0; }

 private:
  static Routine Run(float delay, Task task);

  float alarmTime;
  float currentTime = 0;
};

}  // namespace tessara
