/*
 * Runs a task after a wait, or counts passed time up to an alarm.
 */
#include "core/framework/timer.h"

namespace tessara {

Routine Timer::Run(float delay, Task task) {
  co_await seconds(delay);
  task();
}

bool Timer::Tick(float time) {
  const bool rang = (currentTime += time) > alarmTime;
  if (rang) Clear();
  return rang;
}

}  // namespace tessara
