#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/oven.h"
#include "engine/base/json.h"

namespace tessara::bake {

// A room as its artist writes it: assets/rooms/SCENE.json. See docs/rooms.md.
struct RoomSource {
  Path file;
  Json json;
  std::string scene;
  int story = 0;
  Path root;  // where it is baked to: the built-in resources, or its bundle's folder

  bool builtIn() const { return !boolOf(json, "download"); }
  // On the story list, rather than an event's or a script's room.
  bool listed() const { return !json.contains("script"); }
  std::string objectName(const std::string& displayName) const;
  std::string picture(const std::string& name) const { return "rooms/" + scene + "/" + name; }
  std::string term(const std::string& name) const { return "Room" + std::to_string(story) + "/" + name; }
};

// By story number.
std::vector<RoomSource> readRoomSources(const Oven& oven);
// Every room's term for an object, and the term that all rooms share for it: "Room1/Sofa 1" and "furniture/Sofa".
std::map<std::string, std::string> sharedFurnitureTerms(const Oven& oven);

}  // namespace tessara::bake
