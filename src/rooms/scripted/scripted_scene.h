#pragma once

#include "rooms/room/furniture_set.h"

namespace tessara {

// The room's script, if it has one: its price tags go on the stage, and its panels on the scene's root.
void buildRoomScript(Node& root, Node& stage, const RoomFile& room, const FurnitureSet& set);

}  // namespace tessara
