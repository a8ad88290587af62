#pragma once

#include <string>

#include "engine/base/json.h"
#include "platform/service_task.h"

namespace tessara {

// The hosted A/B values. The stand-in lays "ab.json" in the services folder over the defaults. Scripted as "ab".
// Nobody waits on its tasks, which run until they are answered.
class AbService {
 public:
  ServiceTask setDefaults(Json defaults);
  // Always asks afresh. What it brings is not read until it is activated.
  ServiceTask fetch();
  ServiceTask activate();
  std::string text(const std::string& key) const;

 private:
  Json defaults_, fetched_, active_;
};

AbService& abService();

}  // namespace tessara
