#include "engine/media/turned_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tessara {
namespace {

constexpr int kFraction = 16;   // bits of the fixed-point places in the picture
constexpr int kWeightBits = 7;  // of each axis's filtering weight
constexpr int kOne = 1 << kWeightBits;

// Where in the picture the target's pixel centres fall: at column x of row y, (u + x du, v + x dv), in the picture's
// pixels, fixed-point.
struct RowMap {
  std::int64_t u, v, du, dv;
};

RowMap rowMap(const TurnedSource& source, const Turning& turning, int y) {
  const double angle = turning.degrees * std::numbers::pi / 180;
  const double cosine = std::cos(angle), sine = std::sin(angle);
  const double scaleX = source.width / static_cast<double>(turning.width) * (turning.mirrored ? -1 : 1);
  const double scaleY = source.height / static_cast<double>(turning.height);
  // Back from the screen's turn: the offset from the centre turned the other way, then scaled to the picture's pixels.
  const double dy = y + 0.5 - turning.centreY, dx = 0.5 - turning.centreX;
  const double u = (dx * cosine + dy * sine) * scaleX + source.width / 2.0 - 0.5;
  const double v = (-dx * sine + dy * cosine) * scaleY + source.height / 2.0 - 0.5;
  const auto fixed = [](double value) { return std::llround(value * (1 << kFraction)); };
  return {fixed(u), fixed(v), fixed(cosine * scaleX), fixed(-sine * scaleY)};
}

std::uint32_t pixelAt(const TurnedSource& source, std::int64_t x, std::int64_t y) {
  if (x < 0 || y < 0 || x >= source.width || y >= source.height) return 0;
  return source.pixels[y * source.width + x];
}

// Two channels of four pixels at once, in the bytes kept by 0x00ff00ff, weighted between columns and then rows.
std::uint32_t filterPair(std::uint32_t p0, std::uint32_t p1, std::uint32_t p2, std::uint32_t p3, std::uint32_t fx,
                         std::uint32_t fy) {
  constexpr std::uint32_t kMask = 0x00ff00ff;
  const std::uint32_t top = ((p0 & kMask) * (kOne - fx) + (p1 & kMask) * fx) >> kWeightBits & kMask;
  const std::uint32_t bottom = ((p2 & kMask) * (kOne - fx) + (p3 & kMask) * fx) >> kWeightBits & kMask;
  return (top * (kOne - fy) + bottom * fy) >> kWeightBits & kMask;
}

// x / 255, rounded.
constexpr std::uint32_t by255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The colour of a picture's pixels, multiplied by the tint, as the renderer tints what it copies.
std::uint32_t tinted(std::uint32_t pixel, const std::uint8_t (&tint)[4]) {
  const std::uint32_t alpha = by255((pixel >> 24) * tint[3]);
  if (alpha == 0) return 0;
  const auto channel = [&](int index, int shift) { return by255((pixel >> shift & 0xff) * tint[index]) << shift; };
  return alpha << 24 | channel(0, 16) | channel(1, 8) | channel(2, 0);
}

// Filters the four pixels around the place.
std::uint32_t sample(const TurnedSource& source, std::int32_t u, std::int32_t v) {
  const std::int32_t x = u >> kFraction, y = v >> kFraction;
  if (x < -1 || y < -1 || x >= source.width || y >= source.height) return 0;
  std::uint32_t p0 = 0, p1 = 0, p2 = 0, p3 = 0;
  if (x >= 0 && y >= 0 && x + 1 < source.width && y + 1 < source.height) {
    const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.width + x;
    p0 = row[0], p1 = row[1], p2 = row[source.width], p3 = row[source.width + 1];
  } else {
    p0 = pixelAt(source, x, y), p1 = pixelAt(source, x + 1, y);
    p2 = pixelAt(source, x, y + 1), p3 = pixelAt(source, x + 1, y + 1);
  }
  if (((p0 | p1 | p2 | p3) >> 24) == 0) return 0;
  const auto fx = static_cast<std::uint32_t>(u >> (kFraction - kWeightBits)) & (kOne - 1);
  const auto fy = static_cast<std::uint32_t>(v >> (kFraction - kWeightBits)) & (kOne - 1);
  return filterPair(p0 >> 8, p1 >> 8, p2 >> 8, p3 >> 8, fx, fy) << 8 | filterPair(p0, p1, p2, p3, fx, fy);
}

}  // namespace

TurnedBox turnedBounds(const Turning& turning) {
  const double angle = turning.degrees * std::numbers::pi / 180;
  const double cosine = std::abs(std::cos(angle)), sine = std::abs(std::sin(angle));
  const double halfWidth = (cosine * turning.width + sine * turning.height) / 2;
  const double halfHeight = (sine * turning.width + cosine * turning.height) / 2;
  // A pixel beyond the corners still takes a share of the picture's edge by filtering.
  const auto down = [](double value) { return static_cast<int>(std::floor(std::clamp(value, -1e6, 1e6))) - 1; };
  const auto up = [](double value) { return static_cast<int>(std::ceil(std::clamp(value, -1e6, 1e6))) + 1; };
  return {down(turning.centreX - halfWidth), down(turning.centreY - halfHeight), up(turning.centreX + halfWidth),
          up(turning.centreY + halfHeight)};
}

void turnPicture(const TurnedSource& source, const Turning& turning, TurnedBox box, std::uint32_t* out, int pitch) {
  const bool white = turning.tint[0] == 255 && turning.tint[1] == 255 && turning.tint[2] == 255;
  const std::uint32_t alpha = turning.tint[3];
  for (int y = box.top; y < box.bottom; ++y, out += pitch) {
    const RowMap map = rowMap(source, turning, y);
    auto u = static_cast<std::int32_t>(map.u + box.left * map.du),
         v = static_cast<std::int32_t>(map.v + box.left * map.dv);
    const auto du = static_cast<std::int32_t>(map.du), dv = static_cast<std::int32_t>(map.dv);
    for (int x = 0; x < box.right - box.left; ++x, u += du, v += dv) {
      const std::uint32_t pixel = sample(source, u, v);
      out[x] = pixel >> 24 == 0 ? 0
               : white          ? by255((pixel >> 24) * alpha) << 24 | (pixel & 0xffffff)
                                : tinted(pixel, turning.tint);
    }
  }
}

}  // namespace tessara
