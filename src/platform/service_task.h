#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/routine.h"

namespace tessara {

// A call to an outside service that ends in a later frame, well or badly: `co_await task.ended();`.
class ServiceTask {
 public:
  enum class Status { Running, Succeeded, Failed, Cancelled, NotFound };

  // Runs until its stand-in calls end().
  ServiceTask() = default;
  // Ends as the service's next scripted outcome says: "ok", "delay", "fail", "cancel" or "never". Unless that stops
  // it, `work` is done at the end and gives the status.
  explicit ServiceTask(const std::string& service, std::function<Status()> work = {});

  bool done() const { return *status_ != Status::Running; }
  bool succeeded() const { return *status_ == Status::Succeeded; }
  bool cancelled() const { return *status_ == Status::Cancelled; }
  bool notFound() const { return *status_ == Status::NotFound; }
  // "Not found" is one kind of fault.
  bool faulted() const { return *status_ == Status::Failed || notFound(); }
  Wait ended() const {
    return until([task = *this] { return task.done(); });
  }

  void end(Status status) const { *status_ = status; }

 private:
  std::shared_ptr<Status> status_ = std::make_shared<Status>(Status::Running);
};

// A task that, once it has succeeded, holds a value.
template <class T>
class ServiceResult : public ServiceTask {
 public:
  const T& result() const { return *value_; }
  void succeed(T value) const { *value_ = std::move(value), end(Status::Succeeded); }

 private:
  std::shared_ptr<T> value_ = std::make_shared<T>();
};

// For the stand-ins. Calls back in a later frame, never while paused, and with the service's next scripted outcome;
// "delay" comes as a late "ok", and "never" does not come.
void answerLater(const std::string& service, std::function<void(const std::string&)> answer);
// The same for a task: "fail" and "cancel" end it, and otherwise `proceed` has to.
void answerLater(const std::string& service, const ServiceTask& task, Action proceed);

}  // namespace tessara
