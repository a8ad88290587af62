#include "bake/picture_maker.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include "engine/base/json.h"

namespace tessara::bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

struct Pixels {
  const std::uint32_t* data;
  int width, height;
  std::uint32_t at(int x, int y) const { return data[y * width + x]; }
};

struct Box {
  int left, top, right, bottom;
};

Surface render(const PictureRecipe& recipe, int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
  GError* error = nullptr;
  RsvgHandle* svg =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(recipe.svg.data()), recipe.svg.size(), &error);
  if (svg) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(svg, cairo.get(), &viewport, &error);
    g_object_unref(svg);
  }
  if (error) {
    const std::string reason = error->message;
    g_error_free(error);
    throw SourceError(recipe.source, reason);
  }
  cairo_surface_flush(surface.get());
  return surface;
}

// With a clear pixel left all round, so that filtering gives soft edges.
Box inkOf(const Pixels& pixels) {
  Box box{pixels.width, pixels.height, 0, 0};
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x)
      if (pixels.at(x, y) >> 24)
        box = {std::min(box.left, x - 1), std::min(box.top, y - 1), std::max(box.right, x + 2),
               std::max(box.bottom, y + 2)};
  return {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, pixels.width),
          std::min(box.bottom, pixels.height)};
}

std::string bigEndian(std::uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }

std::string chunk(const char* kind, const std::string& data) {
  const std::string body = kind + data;
  return bigEndian(data.size()) + body +
         bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// Cairo's own writer tries every filter at a high level of compression, which would be most of the time of a bake.
std::string encodePng(const Pixels& pixels, Box box) {
  const int width = box.right - box.left;
  std::string rows;
  std::vector<unsigned char> above(width * 4);
  for (int y = box.top; y < box.bottom; ++y) {
    rows += '\2';  // each byte less the one above it
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = pixels.at(box.left + x, y), alpha = pixel >> 24;
      for (int c = 0; c < 4; ++c) {
        std::uint32_t value = c == 3 ? alpha : pixel >> (16 - 8 * c) & 255;
        if (c < 3 && alpha != 0 && alpha != 255) value = std::min(255u, (value * 255 + alpha / 2) / alpha);
        rows += static_cast<char>(value - std::exchange(above[x * 4 + c], value));
      }
    }
  }
  uLongf size = compressBound(rows.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
            3);
  packed.resize(size);
  const std::string header = bigEndian(width) + bigEndian(box.bottom - box.top) + std::string("\x08\x06\0\0\0", 5);
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

void make(const PictureRecipe& recipe, const Path& png, const Path& sidecar) {
  const int width = std::lround(recipe.size.x * recipe.scale), height = std::lround(recipe.size.y * recipe.scale);
  if (std::min(width, height) < 1 || std::max(width, height) > 4096)
    throw SourceError(recipe.source, "has no usable size");
  const Surface surface = render(recipe, width, height);
  const Pixels pixels{reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get())), width,
                      height};
  Box box = inkOf(pixels);
  if (box.right <= box.left) throw SourceError(recipe.source, png.stem().string() + " draws nothing");
  if (recipe.slice != std::array<float, 4>{}) box = {0, 0, width, height};
  const Vec2 unit{recipe.size.x / width, recipe.size.y / height};
  writeOutput(png, encodePng(pixels, box));
  writeOutput(sidecar, writeJson({{"size", {recipe.size.x, recipe.size.y}},
                                  {"trim",
                                   {box.left * unit.x, box.top * unit.y, (box.right - box.left) * unit.x,
                                    (box.bottom - box.top) * unit.y}},
                                  {"slice", recipe.slice}}));
}

}  // namespace

void addPicture(Oven& oven, const Path& root, const std::string& name, PictureRecipe recipe) {
  const Path png = root / "pictures" / (name + ".png"), sidecar = root / "pictures" / (name + ".json");
  std::string key = fmt::format("picture 1 {} {} {} {} {}", recipe.size.x, recipe.size.y, recipe.scale,
                                fmt::join(recipe.slice, " "), recipe.svg);
  oven.add({{png, sidecar}, std::move(key), [=, recipe = std::move(recipe)] { make(recipe, png, sidecar); }});
}

std::string svgDocument(Rect viewBox, const std::string& body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                     R"(stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
                     viewBox.min.x, viewBox.min.y, viewBox.width(), viewBox.height(), body);
}

}  // namespace tessara::bake
