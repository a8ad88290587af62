/*
 * Turns PNG bytes into premultiplied pixels and back, and scales them, with libpng for reading and
 * Cairo for the rest. Each pixel is one 32-bit integer with alpha in its top byte, the layout of
 * Cairo's ARGB32, so cairoOn can lend the array to Cairo without a copy. After unpremultiply the
 * pixels no longer suit Cairo, so scaledTo and toPng have to come before it.
 */
#include "engine/media/bitmap.h"

#include <cairo.h>
#include <png.h>
#include <sys/mman.h>

#include <bit>
#include <utility>

#include "engine/media/cairo_bitmap.h"
#include "engine/media/picture_header.h"

namespace tessara {
namespace {

// Half-clear red 0x80ff0000 becomes 0x80800000, as 255 * 128 / 255 is 128.
void premultiply(std::uint32_t& pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 255) return;
  const auto channel = [&](int shift) { return (pixel >> shift & 255) * alpha / 255 << shift; };
  pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
}

// A backdrop's pixels are 3,500 pages of 4 kB, each of which faults when it is first written; the system may give
// large pixel arrays pages of 2 MB instead, where it allows that.
std::vector<std::uint32_t> clearPixels(std::size_t count) {
  constexpr std::uintptr_t kLargePage = 2 << 20;
  std::vector<std::uint32_t> pixels;
  pixels.reserve(count);
  // Only whole large pages inside the array are asked for: an array from 3 MB to 17 MB gives 4 MB
  // to 16 MB, and a small one may hold none. The advice comes between reserve and resize, because
  // resize is the first to write the pages.
  const auto first = (reinterpret_cast<std::uintptr_t>(pixels.data()) + kLargePage - 1) & ~(kLargePage - 1);
  const auto last = (reinterpret_cast<std::uintptr_t>(pixels.data() + count)) & ~(kLargePage - 1);
#ifdef MADV_HUGEPAGE
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
  pixels.resize(count);
  return pixels;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(clearPixels(static_cast<std::size_t>(width) * height)) {}

std::shared_ptr<cairo_t> cairoOn(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  auto* surface =
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
  const std::shared_ptr<cairo_t> context(cairo_create(surface), cairo_destroy);
  // The context keeps its own reference to the surface. The pixels stay the bitmap's, so it must
  // outlive the context and keep its array in place.
  cairo_surface_destroy(surface);
  return context;
}

// Decodes straight into the bitmap: a backdrop is 14 MB, and each copy of it shows in the start time and peak memory.
std::optional<Bitmap> Bitmap::fromPng(const std::string& bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, void (*)(png_image*)> release(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // The sides come from the header, so a huge picture is turned away before its pixels are
  // allocated.
  if (std::cmp_greater(image.width, kMostPictureSide) || std::cmp_greater(image.height, kMostPictureSide))
    return std::nullopt;
  // Either order of bytes reads as an integer with alpha on top.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  for (std::uint32_t& pixel : bitmap.pixels) premultiply(pixel);
  return bitmap;
}

std::string Bitmap::toPng() const {
  std::string bytes;
  const auto append = [](void* out, const unsigned char* data, unsigned count) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), count);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(cairo_get_target(cairoOn(*this).get()), append, &bytes);
  return bytes;
}

Bitmap Bitmap::scaledTo(int newWidth, int newHeight) const {
  Bitmap result(newWidth, newHeight);
  const auto source = cairoOn(*this), target = cairoOn(result);
  cairo_scale(target.get(), static_cast<double>(newWidth) / width, static_cast<double>(newHeight) / height);
  cairo_set_source_surface(target.get(), cairo_get_target(source.get()), 0, 0);
  // Without this, filtering at the border would mix in clear pixels from outside the picture.
  cairo_pattern_set_extend(cairo_get_source(target.get()), CAIRO_EXTEND_PAD);
  // Down to half size the quick filter sees every pixel.
  cairo_pattern_set_filter(cairo_get_source(target.get()),
                           newWidth * 2 >= width ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
  cairo_set_operator(target.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(target.get());
  return result;
}

void Bitmap::unpremultiply() {
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    // 128 at alpha 128 gives 255; the bound stops a channel larger than its alpha from spilling
    // into the next.
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  const auto count = std::ssize(pixels);
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    // Filled pixels keep alpha 0, so they do not serve as a source for later ones. The last
    // neighbour in the list that is not clear wins.
    if (pixels[i] >> 24) continue;
    for (const std::ptrdiff_t near : {i - 1, i + 1, i - width, i + width})
      if (near >= 0 && near < count && pixels[near] >> 24) pixels[i] = pixels[near] & 0xffffff;
  }
}

}  // namespace tessara
