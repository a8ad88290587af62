#include "engine/media/turned_picture.h"

#include <algorithm>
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

// Filters the four pixels around the place, and tints the result.
std::uint32_t sample(const TurnedSource& source, const Turning& turning, std::int64_t u, std::int64_t v) {
  const std::int64_t x = u >> kFraction, y = v >> kFraction;
  if (x < -1 || y < -1 || x >= source.width || y >= source.height) return 0;
  std::uint32_t p[4];
  if (x >= 0 && y >= 0 && x + 1 < source.width && y + 1 < source.height) {
    const std::uint32_t* row = source.pixels + y * source.width + x;
    p[0] = row[0], p[1] = row[1], p[2] = row[source.width], p[3] = row[source.width + 1];
  } else {
    p[0] = pixelAt(source, x, y), p[1] = pixelAt(source, x + 1, y);
    p[2] = pixelAt(source, x, y + 1), p[3] = pixelAt(source, x + 1, y + 1);
  }
  if (((p[0] | p[1] | p[2] | p[3]) >> 24) == 0) return 0;
  const auto fx = static_cast<std::uint32_t>((u >> (kFraction - kWeightBits)) & (kOne - 1));
  const auto fy = static_cast<std::uint32_t>((v >> (kFraction - kWeightBits)) & (kOne - 1));
  const std::uint32_t w[4] = {(kOne - fx) * (kOne - fy), fx * (kOne - fy), (kOne - fx) * fy, fx * fy};
  std::uint32_t sum[4] = {};  // blue, green, red, alpha
  for (int i = 0; i < 4; ++i)
    for (int channel = 0; channel < 4; ++channel) sum[channel] += w[i] * ((p[i] >> (channel * 8)) & 0xff);
  const float full = 255.f * kOne * kOne;
  const auto alpha = static_cast<std::uint32_t>(static_cast<float>(sum[3]) * turning.tint[3] / full + 0.5f);
  if (alpha == 0) return 0;
  // Back to straight colour, which the target blends.
  const float unit = 1.f / static_cast<float>(sum[3]);
  const auto channel = [&](int index, int tint) {
    return std::min(255u, static_cast<std::uint32_t>(static_cast<float>(sum[index]) * unit * tint + 0.5f));
  };
  return alpha << 24 | channel(2, turning.tint[0]) << 16 | channel(1, turning.tint[1]) << 8 |
         channel(0, turning.tint[2]);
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
  for (int y = box.top; y < box.bottom; ++y, out += pitch) {
    const RowMap map = rowMap(source, turning, y);
    for (int x = box.left; x < box.right; ++x)
      out[x - box.left] = sample(source, turning, map.u + x * map.du, map.v + x * map.dv);
  }
}

}  // namespace tessara
