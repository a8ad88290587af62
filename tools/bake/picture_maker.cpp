/*
 * Turns SVG text into a PNG and a JSON sidecar. The job that addPicture queues draws with
 * renderSvg, then hands the pixels to savePicture, which finds the box of ink, encodes that part
 * and records where it lay in the whole picture. The two paths from pictureFiles keep their order
 * throughout, PNG first and sidecar second.
 */
#include "bake/picture_maker.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include "engine/base/json.h"

namespace tessara::bake {
namespace {

struct Box {
  int left, top, right, bottom;
};

// With a clear pixel left all round, so that filtering gives soft edges.
Box inkOf(const Raster& pixels) {
  // Starts inside out, so a picture without ink keeps right at 0 and left at the width, which
  // savePicture takes as empty.
  Box box{pixels.width, pixels.height, 0, 0};
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x)
      if (pixels.at(x, y) >> 24)
        box = {std::min(box.left, x - 1), std::min(box.top, y - 1), std::max(box.right, x + 2),
               std::max(box.bottom, y + 2)};
  // Right and bottom are exclusive. One inked pixel at x = 5 gives left 4 and right 7, three
  // columns; ink at x = 0 gives left -1, which is brought back to 0.
  return {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, pixels.width),
          std::min(box.bottom, pixels.height)};
}

std::string bigEndian(std::uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }

// The length counts the data alone, while the checksum covers the kind as well, as PNG requires.
std::string chunk(const char* kind, const std::string& data) {
  const std::string body = kind + data;
  return bigEndian(data.size()) + body +
         bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// Cairo's own writer tries every filter at a high level of compression, which would be most of the time of a bake.
std::string encodePng(const Raster& pixels, Box box) {
  const int width = box.right - box.left;
  std::string rows;
  // Starts at zero, which is what PNG takes as the row above the first.
  std::vector<unsigned char> above(width * 4);
  for (int y = box.top; y < box.bottom; ++y) {
    rows += '\2';  // each byte less the one above it
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = pixels.at(box.left + x, y), alpha = pixel >> 24;
      for (int c = 0; c < 4; ++c) {
        std::uint32_t value = c == 3 ? alpha : pixel >> (16 - 8 * c) & 255;
        // Cairo's colours are multiplied by alpha and PNG's are not, so this divides it out,
        // rounding to nearest: 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
        if (c < 3 && alpha != 0 && alpha != 255) value = std::min(255u, (value * 255 + alpha / 2) / alpha);
        // Stores the new byte for the next row and subtracts the old one. The difference wraps at
        // 256, as the filter expects: 10 below 250 is written as 16.
        rows += static_cast<char>(value - std::exchange(above[x * 4 + c], value));
      }
    }
  }
  uLongf size = compressBound(rows.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
            3);
  packed.resize(size);
  // The length is given because the literal contains zero bytes, at which a plain string would
  // end.
  const std::string header = bigEndian(width) + bigEndian(box.bottom - box.top) + std::string("\x08\x06\0\0\0", 5);
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

}  // namespace

// pixels points into the surface, so surface must be declared before it. Copies of a Raster share
// the same pixels. Rows of ARGB32 have no padding, which lets at() step by width.
Raster::Raster(int width, int height)
    : width(width),
      height(height),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pixels(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()))) {}

Raster renderSvg(const Path& source, const std::string& text, int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > 4096) throw SourceError(source, "has no usable size");
  const Raster raster(width, height);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(raster.surface.get()), cairo_destroy);
  GError* error = nullptr;
  if (RsvgHandle* svg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error)) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(svg, cairo.get(), &viewport, &error);
    g_object_unref(svg);
  }
  if (!error) return raster;
  const std::string reason = error->message;
  g_error_free(error);
  throw SourceError(source, reason);
}

std::vector<Path> pictureFiles(const Path& root, const std::string& name) {
  return {root / "pictures" / (name + ".png"), root / "pictures" / (name + ".json")};
}

void savePicture(const std::vector<Path>& files, const Raster& raster, Vec2 size, std::array<float, 4> slice) {
  Box box = inkOf(raster);
  if (box.right <= box.left) throw SourceError(files[0], "its source draws nothing");
  if (slice != std::array<float, 4>{}) box = {0, 0, raster.width, raster.height};
  // Canvas units to a pixel. A size of 100 drawn 200 pixels wide gives 0.5, so a box from 10 to
  // 110 is recorded as starting at 5 and 50 wide.
  const Vec2 unit{size.x / raster.width, size.y / raster.height};
  const Vec2 corner = Vec2{box.left, box.top} * unit, span = Vec2{box.right - box.left, box.bottom - box.top} * unit;
  writeOutput(files[0], encodePng(raster, box));
  writeOutput(
      files[1],
      writeJson({{"size", {size.x, size.y}}, {"trim", {corner.x, corner.y, span.x, span.y}}, {"slice", slice}}));
}

void addPicture(Oven& oven, const Path& root, const std::string& name, PictureRecipe recipe) {
  const auto files = pictureFiles(root, name);
  // The key must hold whatever affects the files. When the drawing or encoding code changes, raise
  // the number after "picture", or unchanged sources keep their old files.
  std::string key = fmt::format("picture 1 {} {} {} {} {}", recipe.size.x, recipe.size.y, recipe.scale,
                                fmt::join(recipe.slice, " "), recipe.svg);
  oven.add({files, std::move(key), [files, r = std::move(recipe)] {
              savePicture(files,
                          renderSvg(r.source, r.svg, std::lround(r.size.x * r.scale), std::lround(r.size.y * r.scale)),
                          r.size, r.slice);
            }});
}

// Without an aspect ratio to keep, the drawing fills the raster even where rounding to whole
// pixels has changed its proportions slightly.
std::string svgDocument(Rect viewBox, const std::string& body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                     R"(stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
                     viewBox.min.x, viewBox.min.y, viewBox.width(), viewBox.height(), body);
}

}  // namespace tessara::bake
