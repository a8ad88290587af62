/*
 * Turns scripted outcomes into answers that engine().later() delivers under the scenes' system
 * root. A bounded task sets its answer against the longest wait, and whichever ends it first
 * counts.
 */
#include "platform/service_task.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/outside.h"

namespace tessara {

void afterLongestWait(Callback<> then) { engine().later(std::move(then), kLongestWait); }

ServiceTask::ServiceTask(Bound bound) {
  if (bound == Bound::LongestWait)
    afterLongestWait({&scenes().systemRoot(), [task = *this] { task.end(Status::TimedOut); }});
}

ServiceTask::ServiceTask(const std::string& service, std::function<Status()> work, Bound bound) : ServiceTask(bound) {
  answerLater(service, *this, [task = *this, work] { task.end(work ? work() : Status::Succeeded); });
}

namespace {

// For an outcome that comes as a late "ok".
double delayOf(const std::string& outcome) {
  // With a longest wait of 30, "late" comes after 60, when a bounded task has already timed out.
  if (outcome == "delay") return 10;
  return outcome == "late" ? 2 * kLongestWait : 0;
}

}  // namespace

void answerLater(const std::string& service, std::function<void(const std::string&)> answer) {
  // Taken at the call, not when the answer is due, so outcomes go to calls in the order they are
  // made.
  const std::string outcome = outside().takeOutcome(service);
  if (outcome == "never") return;
  const double delay = delayOf(outcome);
  engine().later({&scenes().systemRoot(), [=] { answer(delay > 0 ? "ok" : outcome); }}, delay);
}

void answerLater(const std::string& service, const ServiceTask& task, Action proceed) {
  answerLater(service, [=](const std::string& outcome) {
    // Keeps `proceed`, and any effects it has, from running for a task that has timed out.
    if (task.done()) return;
    if (outcome == "fail") return task.end(ServiceTask::Status::Failed);
    if (outcome == "cancel") return task.end(ServiceTask::Status::Cancelled);
    proceed();
  });
}

}  // namespace tessara
