/*
 * Starts from a room description that reads without fault, breaks one member at a time and checks
 * that the reader refuses it and names the reason. The last test works out how long a cord must be
 * for a hanging piece to reach the ceiling line.
 */
#include "rooms/format/room_file.h"

#include <gmock/gmock.h>

#include "engine/base/json.h"

namespace tessara {
namespace {

// The bed comes first and its dependencies lead on to the rug, so emptying that list leaves the
// rug never offered. The pillow is free and needs no such link.
Json soundRoom() {
  const Json options = parseJson(R"([{"picture": "a"}, {"picture": "b"}, {"picture": "c", "position": [1, 2]}])");
  Json room = parseJson(R"({"storyNumber": 5, "objects": [
      {"objectName": "Room5_Bed", "displayName": "Bed", "first": true, "dependencies": ["Room5_Rug"]},
      {"objectName": "Room5_Rug", "displayName": "Rug"},
      {"objectName": "Room5_Pillow", "displayName": "Pillow", "free": true}]})");
  for (Json& object : room["objects"]) object["options"] = options;
  return room;
}

TEST(RoomFileTest, CountsOnlyWhatIsForSale) {
  const std::optional<RoomFile> room = readRoomFile(writeJson(soundRoom()));
  ASSERT_TRUE(room);
  // Bed and rug count; the free pillow does not.
  EXPECT_EQ(room->total(room->objects), 2);
  EXPECT_EQ(room->objects[0].options[2].position, Vec2(1, 2));
}

TEST(RoomFileTest, RefusesARoomThatCouldHarmTheSaveOrStrandThePlayer) {
  const struct {
    const char *member, *value, *fault;
  } cases[] = {{"/objects/2/objectName", R"("Coins")", "another stored key"},
               {"/objects/2/objectName", R"("Room5_Bed_option")", "another stored key"},
               {"/objects/2/objectName", R"("Room5_Bed")", "used twice"},
               {"/objects/1/cost", "-5", "negative"},
               {"/objects/1/options", R"([{"picture": "a"}])", "three entries"},
               {"/objects/1/dependencies", R"(["Room5_Bed"])", "cycle"},
               {"/objects/1/dependencies", R"(["Room5_Lamp"])", "unknown object"},
               {"/objects/0/dependencies", "[]", "never offered"},
               {"/objects/0/prerequisites", R"(["Room5_Rug"])", "never offered"},
               {"/script", R"({"name": "Scene1Flow"})", "lacks a part"},
               {"/objects", "7", "nothing to buy"}};
  for (const auto& each : cases) {
    Json room = soundRoom();
    // Writing through the pointer also adds members that the sound room lacks, such as "cost" or
    // "script".
    room[Json::json_pointer(each.member)] = parseJson(each.value);
    std::string fault;
    EXPECT_FALSE(readRoomFile(writeJson(room), &fault)) << each.member;
    EXPECT_THAT(fault, testing::HasSubstr(each.fault)) << each.value;
  }
  EXPECT_FALSE(readRoomFile("{ not json"));
}

// At 4:3 the ceiling shows above the back wall, and a cord that went on past the wall's top would cross it.
TEST(RoomFileTest, ACordEndsWhereTheBackWallMeetsTheCeiling) {
  struct Case {
    float footY, height, scale;
  };
  for (const Case& hanging : {Case{300, 210, 1}, Case{330, 210, 0.9f}, Case{-100, 280, 1.2f}}) {
    // The cord is scaled together with its piece, so it is added before the multiplication. At
    // foot 330 and scale 0.9 the piece alone reaches 330 + 210 * 0.9 = 519, and the cord has to
    // cover the rest.
    const float top =
        hanging.footY + (hanging.height + cordAbove(hanging.footY, hanging.height, hanging.scale)) * hanging.scale;
    EXPECT_NEAR(top, kCeilingLine, 0.01f);
  }
  // The piece ends 100 above the line, and the length must stop at zero, not turn negative.
  EXPECT_EQ(cordAbove(kCeilingLine - 100, 200, 1), 0);  // already there
}

}  // namespace
}  // namespace tessara
