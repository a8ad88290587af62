/*
 * Reads the artists' room files into a list sorted by story number, and builds the names by which
 * the rest of the bake knows a room's objects. The sorting comes from a map keyed by story, which
 * also exposes two rooms with the same number.
 */
#include "bake/rooms/room_source.h"

#include "engine/base/strings.h"

namespace tessara::bake {

std::string RoomSource::objectName(const std::string& displayName) const {
  // In story 3, "Sofa 1" becomes "Room3_Sofa1".
  return "Room" + std::to_string(story) + "_" + replaceAll(displayName, " ", "");
}

std::vector<RoomSource> readRoomSources(const Oven& oven) {
  std::map<int, RoomSource> byStory;
  for (const Path& file : filesUnder(oven.assets() / "rooms", ".json")) {
    RoomSource room{file, parseJson(readSource(file)), file.stem()};
    if (!room.json.is_object()) throw SourceError(file, "not a JSON object");
    room.story = intOf(room.json, "story");
    // builtIn reads the JSON, so this has to follow the parsing.
    room.root = room.builtIn() ? oven.game() : oven.staging() / "rooms" / toLower(room.scene);
    if (!byStory.emplace(room.story, room).second) throw SourceError(file, "another room has its story number");
  }
  std::vector<RoomSource> rooms;
  for (auto& [story, room] : byStory) rooms.push_back(std::move(room));
  return rooms;
}

std::map<std::string, std::string> sharedFurnitureTerms(const Oven& oven) {
  std::map<std::string, std::string> terms;
  for (const RoomSource& room : readRoomSources(oven)) {
    for (const char* set : {"objects", "variantObjects"}) {
      for (const Json& object : arrayOf(room.json, set)) {
        const std::string name = textOf(object, "name");
        // Digits and spaces are cut from the end only: in "Sofa 1" the last other character is at
        // 3, so the first 4 are kept.
        terms[room.term(name)] = "furniture/" + name.substr(0, name.find_last_not_of("0123456789 ") + 1);
      }
    }
  }
  return terms;
}

}  // namespace tessara::bake
