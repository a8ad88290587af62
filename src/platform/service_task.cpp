#include "platform/service_task.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/outside.h"

namespace tessara {

ServiceTask::ServiceTask(const std::string& service, std::function<Status()> work) {
  answerLater(service, *this, [task = *this, work] { task.end(work ? work() : Status::Succeeded); });
}

void answerLater(const std::string& service, std::function<void(const std::string&)> answer) {
  constexpr double kDelay = 10;
  const std::string outcome = outside().takeOutcome(service);
  if (outcome == "never") return;
  const bool late = outcome == "delay";
  engine().later({&scenes().systemRoot(), [=] { answer(late ? "ok" : outcome); }}, late ? kDelay : 0);
}

void answerLater(const std::string& service, const ServiceTask& task, Action proceed) {
  answerLater(service, [=](const std::string& outcome) {
    if (outcome == "fail") return task.end(ServiceTask::Status::Failed);
    if (outcome == "cancel") return task.end(ServiceTask::Status::Cancelled);
    proceed();
  });
}

}  // namespace tessara
