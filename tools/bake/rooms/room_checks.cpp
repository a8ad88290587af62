/*
 * Stops the bake with a SourceError at the first rule that a baked room breaks. The reward and
 * name tables are read once, when the checks are built, and serve for each room after that. A
 * room's baked text is parsed back and the place of its price tags is tested; if the room is
 * listed, its story number and object names are then looked up in the tables.
 */
#include "bake/rooms/room_checks.h"

#include "engine/base/strings.h"
#include "rooms/format/room_file.h"

namespace tessara::bake {
namespace {

// Where a price tag may point and still be whole and clear of the HUD, at every screen shape.
constexpr Rect kTagArea{{-700, -430}, {700, 290}};

}  // namespace

RoomChecks::RoomChecks(const Oven& oven)
    : roomRewards_(parseJson(readSource(oven.assets() / "tables/room_rewards.json"))),
      furnitureRewards_(parseJson(readSource(oven.assets() / "tables/furniture_rewards.json"))),
      furnitureNames_(parseJson(readSource(oven.assets() / "tables/furniture_names.json"))),
      timedRewards_(readSource(oven.assets() / "tables/timed_rewards.json")) {}

void RoomChecks::check(const RoomSource& source, const std::string& bakedText) const {
  std::string fault;
  const auto room = readRoomFile(bakedText, &fault);
  if (!room) throw SourceError(source.file, fault);
  std::vector<RoomObject> objects = room->objects;
  objects.insert(objects.end(), room->variantObjects.begin(), room->variantObjects.end());
  for (const RoomObject& object : objects)
    if (!kTagArea.contains(object.button))
      throw SourceError(source.file, object.displayName + " needs a \"tag\" further in");
  if (source.listed()) checkTables(source, objects);
}

void RoomChecks::checkTables(const RoomSource& source, const std::vector<RoomObject>& objects) const {
  const auto require = [&](bool holds, const std::string& otherwise) {
    if (!holds) throw SourceError(source.file, otherwise);
  };
  const Json& rows = arrayOf(roomRewards_, "room_complete_rewards");
  // Rows must stand in story order with no gaps: story 3 has to be the third row, at index 2. The
  // size is tested first, so a story past the end never reads a row that isn't there.
  require(source.story <= std::ssize(rows) && intOf(rows[source.story - 1], "story") == source.story,
          "it has no row in room_rewards.json");
  // This table is searched as plain text. The quotes are part of the key, so story 1 isn't
  // satisfied by the "s11c" of story 11.
  require(contains(timedRewards_, "\"s" + std::to_string(source.story) + "c\""), "it has no row in timed_rewards.json");
  for (const RoomObject& object : objects)
    require(std::count(furnitureNames_.begin(), furnitureNames_.end(), Json(object.objectName)) == 1,
            "append \"" + object.objectName + "\" to furniture_names.json, once");
  for (const Json& table : furnitureRewards_) {
    for (const Json& bonus : table) {
      const auto named = [&](const RoomObject& object) { return object.objectName == textOf(bonus, "name"); };
      // Bonuses of other stories pass at once. One of this story has to match an object by
      // objectName, variants included.
      require(intOf(bonus, "story") != source.story || std::any_of(objects.begin(), objects.end(), named),
              "furniture_rewards.json names the unknown " + textOf(bonus, "name"));
    }
  }
}

}  // namespace tessara::bake
