#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/routine.h"

namespace tessara {

// A call to an outside service that ends in a later frame, well or badly: `co_await task.ended();`.
class ServiceTask {
 public:
  // Ends as the service's next scripted outcome says: "ok", "delay", "fail", "cancel" or "never".
  explicit ServiceTask(const std::string& service);

  bool done() const;
  bool succeeded() const { return done() && succeeds_; }
  Wait ended() const {
    return until([task = *this] { return task.done(); });
  }

 private:
  std::int64_t startFrame_;
  double endTime_ = 0;
  bool succeeds_ = true;
};

}  // namespace tessara
