#pragma once

#include "bake/rooms/kit.h"
#include "bake/rooms/room_source.h"

namespace tessara::bake {

// Adds the jobs that draw one room's pictures, and describes each as the baked room names it.
class RoomPainter {
 public:
  RoomPainter(Oven& oven, const Kit& kit, const RoomSource& room);

  // The room's colours, as an entry of its source changes them for an option.
  Palette paletteOf(const Json& entry, int option = 0) const;
  // `place` holds "at", and maybe "scale" and "flip". Gives {"picture", "position"}, and maybe {"thumbnail"}.
  Json draw(const std::string& name, const Symbol& design, const Json& place, const Palette& palette,
            bool thumbnail = false);
  // Built in for every room, since the story list shows it before any download.
  std::string drawPortrait(const std::string& name, const Json& person, const std::string& face);

  static bool isSurface(const Symbol& design) { return !design.attribute("data-surface").empty(); }

 private:
  Json drawSurface(const std::string& name, const Symbol& design, const Palette& palette);
  void drawThumbnail(const std::string& name, const Symbol& design, const Palette& palette);

  Oven& oven_;
  const Kit& kit_;
  const RoomSource& room_;
  Palette palette_;
  const Symbol& view_;
};

Vec2 pointOf(const Json& pair);

}  // namespace tessara::bake
