#pragma once

#include "bake/rooms/room_source.h"

namespace tessara {
struct RoomObject;
}

namespace tessara::bake {

// Refuses a room that could not be played, rewarded or saved to the cloud.
class RoomChecks {
 public:
  explicit RoomChecks(const Oven& oven);
  void check(const RoomSource& source, const std::string& bakedText) const;

 private:
  void checkTables(const RoomSource& source, const std::vector<RoomObject>& objects) const;

  Json roomRewards_, furnitureRewards_, furnitureNames_;
  std::string timedRewards_;
};

}  // namespace tessara::bake
