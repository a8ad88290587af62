#pragma once

#include <optional>
#include <string>

#include "platform/ab_service.h"
#include "platform/device_memory.h"
#include "platform/settings.h"

namespace tessara {

struct Outside;

// Owns one launch's stand-ins for the outside services, behind settings() and the accessors of the other headers here.
// It is made after the engine and destroyed before it.
class Platform {
 public:
  Platform(Settings settings, Outside& outside);
  Platform(const Platform&) = delete;
  ~Platform();

 private:
  friend const Settings& settings();
  friend Outside& outside();
  friend AbService& abService();
  friend DeviceMemory& deviceMemory();
  friend std::optional<int> openingNotificationId();
  Settings settings_;
  Outside& outside_;
  AbService ab_;
  DeviceMemory memory_;
  std::optional<int> openingNotification_;
};

// Makes a service's next call end this way. Throws, saying what is possible, for an unknown service or outcome.
void scriptOutcome(Outside& outside, const std::string& service, const std::string& outcome);

}  // namespace tessara
