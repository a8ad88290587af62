#pragma once

#include <array>
#include <string>

#include "bake/oven.h"
#include "engine/base/geometry.h"

namespace tessara::bake {

struct PictureRecipe {
  Path source;                   // named when it is at fault
  std::string svg;               // a whole document, drawn to fill `size`
  Vec2 size;                     // the native size, in canvas units
  float scale = 1;               // pixels to a unit
  std::array<float, 4> slice{};  // left, top, right, bottom; a sliced picture is not trimmed
};

// Adds the job that bakes the picture `name` under `root`: its PNG, trimmed, and the sidecar that describes it.
void addPicture(Oven& oven, const Path& root, const std::string& name, PictureRecipe recipe);

// A document of this view box around `body`, with round joins and ends.
std::string svgDocument(Rect viewBox, const std::string& body);

}  // namespace tessara::bake
