#pragma once

#include "bake/picture_maker.h"
#include "rooms/format/room_file.h"

// A room's box in one-point perspective. Walls and floors are drawn flat in the kit, and projected here.
namespace tessara::bake {

// The back wall, on the stage: from its middle, y up.
inline constexpr Rect kBackWall{{-780, -180}, {780, kCeilingLine}};

// `flat` is the back wall; its ends go on along the side walls. The result is the whole stage, with the ceiling.
Raster projectWalls(const Raster& flat, float scale);
// `flat` is the floor from above, as wide as the back wall, which is along its top.
Raster projectFloor(const Raster& flat, float scale);

}  // namespace tessara::bake
