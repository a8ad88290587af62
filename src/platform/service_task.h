#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/routine.h"

namespace tessara {

// As long as a person would wait on an outside service, in game time, so that a pause does not count.
constexpr double kLongestWait = 30;
// Calls back once that wait has passed.
void afterLongestWait(Callback<> then);

// A call to an outside service that ends in a later frame, well or badly: `co_await task.ended();`. One that has not
// ended within the longest wait ends as timed out, so that nobody waits on it for good; only its first end counts, and
// whatever its service answers after that is dropped.
class ServiceTask {
 public:
  enum class Status { Running, Succeeded, Failed, Cancelled, NotFound, TimedOut };
  // Only a task that nobody waits on may run for good, such as one of the start-up chain, which the game plays on
  // beside and which is tried again after a failure.
  enum class Bound { LongestWait, None };

  // Runs until its stand-in calls end(), or until the longest wait has passed.
  explicit ServiceTask(Bound bound = Bound::LongestWait);
  // Ends as the service's next scripted outcome says: "ok", "delay", "late", "fail", "cancel" or "never". Unless that
  // stops it, `work` is done at the end and gives the status.
  explicit ServiceTask(const std::string& service, std::function<Status()> work = {}, Bound bound = Bound::LongestWait);

  bool done() const { return *status_ != Status::Running; }
  bool succeeded() const { return *status_ == Status::Succeeded; }
  bool cancelled() const { return *status_ == Status::Cancelled; }
  bool notFound() const { return *status_ == Status::NotFound; }
  bool timedOut() const { return *status_ == Status::TimedOut; }
  // "Not found" and "timed out" are kinds of fault.
  bool faulted() const { return *status_ == Status::Failed || notFound() || timedOut(); }
  Wait ended() const {
    return until([task = *this] { return task.done(); });
  }

  void end(Status status) const {
    if (!done()) *status_ = status;
  }

 private:
  std::shared_ptr<Status> status_ = std::make_shared<Status>(Status::Running);
};

// A task that, once it has succeeded, holds a value.
template <class T>
class ServiceResult : public ServiceTask {
 public:
  const T& result() const { return *value_; }
  void succeed(T value) const {
    if (!done()) *value_ = std::move(value), end(Status::Succeeded);
  }

 private:
  std::shared_ptr<T> value_ = std::make_shared<T>();
};

// For the stand-ins. Calls back in a later frame, never while paused, and with the service's next scripted outcome;
// "delay" comes as an "ok" within the longest wait, "late" as one after it, and "never" does not come.
void answerLater(const std::string& service, std::function<void(const std::string&)> answer);
// The same for a task: "fail" and "cancel" end it, and otherwise `proceed` has to. Nothing is done for a task that has
// ended meanwhile.
void answerLater(const std::string& service, const ServiceTask& task, Action proceed);

}  // namespace tessara
