#include "engine/media/bitmap.h"

#include <SDL_image.h>
#include <cairo.h>

#include "engine/media/cairo_bitmap.h"

namespace tessara {
namespace {

// The size stands at a fixed place in the header, so an absurd one is refused before anything is allocated.
bool hasModestSize(const std::string& png) {
  constexpr std::uint32_t kMaxSide = 4096;
  const auto number = [&](int at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
    return value;
  };
  return png.size() > 24 && number(16) <= kMaxSide && number(20) <= kMaxSide;
}

}  // namespace

std::shared_ptr<cairo_t> cairoOn(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  auto* surface =
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
  const std::shared_ptr<cairo_t> context(cairo_create(surface), cairo_destroy);
  cairo_surface_destroy(surface);
  return context;
}

std::optional<Bitmap> Bitmap::fromPng(const std::string& bytes) {
  if (!hasModestSize(bytes)) return std::nullopt;
  SDL_Surface* decoded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
  SDL_Surface* argb = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(decoded);
  if (!argb) return std::nullopt;
  Bitmap bitmap(argb->w, argb->h);
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch, SDL_PIXELFORMAT_ARGB8888,
                       bitmap.pixels.data(), argb->w * 4);
  SDL_FreeSurface(argb);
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
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  const auto count = std::ssize(pixels);
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    if (pixels[i] >> 24) continue;
    for (const std::ptrdiff_t near : {i - 1, i + 1, i - width, i + width})
      if (near >= 0 && near < count && pixels[near] >> 24) pixels[i] = pixels[near] & 0xffffff;
  }
}

}  // namespace tessara
