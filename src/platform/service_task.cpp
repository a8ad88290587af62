#include "platform/service_task.h"

#include <limits>

#include "engine/scene/game_time.h"
#include "platform/outside.h"

namespace tessara {

ServiceTask::ServiceTask(const std::string& service) : startFrame_(gameTime().frame) {
  constexpr double kDelay = 10;
  const std::string outcome = outside().takeOutcome(service);
  if (outcome == "delay") endTime_ = gameTime().now + kDelay;
  if (outcome == "never") endTime_ = std::numeric_limits<double>::infinity();
  succeeds_ = outcome != "fail" && outcome != "cancel";
}

bool ServiceTask::done() const { return gameTime().frame > startFrame_ && gameTime().now >= endTime_; }

}  // namespace tessara
