#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bake/oven.h"
#include "engine/base/geometry.h"

struct _cairo_surface;

namespace tessara::bake {

// Premultiplied ARGB pixels.
struct Raster {
  Raster(int width, int height);
  std::uint32_t& at(int x, int y) const { return pixels[y * width + x]; }

  int width, height;
  std::shared_ptr<_cairo_surface> surface;
  std::uint32_t* pixels;
};

Raster renderSvg(const Path& source, const std::string& svg, int width, int height);
// The two files of the picture `name` under `root`, and how to write them.
std::vector<Path> pictureFiles(const Path& root, const std::string& name);
void savePicture(const std::vector<Path>& files, const Raster& raster, Vec2 size, std::array<float, 4> slice = {});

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
