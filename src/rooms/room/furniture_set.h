#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "rooms/format/room_file.h"

namespace tessara {

class SceneObject;

// One set of a room's objects among the room's scenery, as built.
struct FurnitureSet {
  Node& node;
  std::map<std::string, Ref<SceneObject>> objects;  // by objectName
  std::map<std::string, Ref<Node>> props;           // the script's
};

FurnitureSet buildFurnitureSet(Node& parent, const RoomFile& room, const std::vector<RoomObject>& objects);
// The same room before anything was bought.
void buildShabbyRoom(Node& parent, const RoomFile& room, const std::vector<RoomObject>& objects);
// Where an object's price tag stands, kept clear of the screen's edges and of the HUD.
Vec2 buttonPlace(const RoomObject& object);

}  // namespace tessara
