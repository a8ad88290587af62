#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

// A baked room: the resource "rooms/<scene name>.json", built in or in a bundle. The JSON members have the names of the
// fields below, a Vec2 is [x, y], and a member at its default may be left out.
// Places are canvas units from the middle of the screen, y up. What fills the screen must cover kRoomStageSize.
namespace tessara {

inline constexpr Vec2 kRoomStageSize{2400, 1440};
// Where the back wall meets the ceiling. A screen taller than 16:9 shows the ceiling above it.
inline constexpr float kCeilingLine = 560;

// How far a hanging design's cord rises above its top, in the design's own units, to reach the ceiling line.
inline float cordAbove(float footY, float height, float scale) {
  return std::max(0.f, (kCeilingLine - footY) / scale - height);
}
inline constexpr int kEventStoryNumber = 100;
inline constexpr const char* kChristmasRoom = "Event01";
inline constexpr int kOptionCount = 3;

// A picture at its native size, by its centre. With no name there is nothing to draw.
struct RoomPicture {
  std::string picture;
  Vec2 position;
  std::string thumbnail;  // of an option; the picture itself when empty
};
using RoomOptions = std::array<RoomPicture, kOptionCount>;

// Scenery that is always there. Everything in a room is drawn by rising layer, and in file order within one.
struct RoomDecor {
  RoomPicture art;
  int layer = 0;
};

// A piece of furniture, a surface, or a clean-up step.
struct RoomObject {
  std::string objectName;   // its stored key: starts with "Room<story number>_", which keeps it from every other key
  std::string displayName;  // the player reads the term "Room<story number>/<displayName>"
  int cost = 0;
  int layer = 0;
  bool first = false;    // on offer from the start
  bool cleanUp = false;  // its `shabby` picture is the mess; it needs no options
  bool surface = false;  // walls or floor: restyled through its edit button only
  bool free = false;     // unlocked from the start, and not counted
  RoomOptions options;
  RoomPicture shabby;                      // shown while it is locked; without one, a ghost of its first option is
  Vec2 button;                             // where its price tag points, and its edit button sits
  std::vector<std::string> dependencies;   // objects that go on offer after this one
  std::vector<std::string> prerequisites;  // objects that must be bought before this one is offered
  std::string selects;                     // editing this one edits that object instead
  std::optional<RoomOptions> mirror;       // a second piece elsewhere that follows this one's option
};

// One of two free objects that lie on a couch. `onCouch[c][p]` is pillow option p on couch option c.
struct RoomPillow {
  std::string object;
  RoomOptions onOutline;  // while the couch is locked
  std::array<RoomOptions, kOptionCount> onCouch;
};
struct RoomPillows {
  std::string couch;
  RoomPillow left, right;
};

// "Scene1Flow" takes the object "couch" and the props "dirt" and "wall", and adds three steps to the room's total.
// "Event1Flow" takes the objects "bed" and "fireplace".
struct RoomScript {
  std::string name;
  std::map<std::string, std::string> objects;
  std::map<std::string, RoomDecor> props;
  std::string music;  // a clip
};

struct RoomFile {
  int storyNumber = 0;
  // Terms.
  std::string characterName, endStory, endRewardStory, giftStory;
  // Pictures. The second character is optional.
  std::string normalFace, happyFace, secondHappyFace, blueprint;
  std::vector<RoomDecor> decor;
  std::vector<RoomObject> objects;
  std::vector<RoomObject> variantObjects;  // when there are any, a new install gets these in place of `objects`
  std::optional<RoomPillows> pillows;
  RoomScript script;

  // How many steps complete the room with this set of objects.
  int total(const std::vector<RoomObject>& set) const;
};

std::string roomResource(std::string_view sceneName);
// Empty, with the reason in `fault`, unless the text is a sound room.
std::optional<RoomFile> readRoomFile(std::string_view text, std::string* fault = nullptr);
// Every picture that the room names, each once.
std::vector<std::string> picturesOf(const RoomFile& room);
// Why the room could not be played to its end; empty when it can.
std::string faultOf(const RoomFile& room);

}  // namespace tessara
