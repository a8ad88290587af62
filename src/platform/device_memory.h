#pragma once

#include "engine/base/json.h"

namespace tessara {

// What the phone itself would remember for the app: consent, permissions, the signed-in account, notifications.
// It is a file beside the saved game, so wiping or restoring the game's keys leaves it alone.
class DeviceMemory {
 public:
  DeviceMemory();

  // Null when there is nothing.
  const Json& recall(std::string_view key) const { return member(record_, key); }
  void remember(const std::string& key, Json value);

 private:
  Json record_;
};

DeviceMemory& deviceMemory();

}  // namespace tessara
