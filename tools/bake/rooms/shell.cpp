#include "bake/rooms/shell.h"

#include "rooms/format/room_file.h"

namespace tessara::bake {
namespace {

constexpr float kEyeLevel = 250;      // where lines meet, on the stage
constexpr float kEyeDistance = 1500;  // from the back wall

// Between pixels, and darkened by `light`. Places are shares of the picture.
std::uint32_t sample(const Raster& flat, float u, float v, float light) {
  const float x = std::clamp(u, 0.f, 1.f) * (flat.width - 1.001f), y = std::clamp(v, 0.f, 1.f) * (flat.height - 1.001f);
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const float fx = x - left, fy = y - top;
  std::uint32_t result = 0xff000000;
  for (const int shift : {0, 8, 16}) {
    const auto at = [&](int dx, int dy) { return static_cast<float>(flat.at(left + dx, top + dy) >> shift & 255); };
    const float value = (at(0, 0) * (1 - fx) + at(1, 0) * fx) * (1 - fy) + (at(0, 1) * (1 - fx) + at(1, 1) * fx) * fy;
    result |= static_cast<std::uint32_t>(std::min(255.f, value * light)) << shift;
  }
  return result;
}

// Light fades into the corners of the room, and towards the edges of the screen.
float cornerLight(float distance) { return 1 - 0.1f / (1 + distance * distance / 2500); }
float vignette(Vec2 p) { return 1.02f - 0.1f * (p.x * p.x / 1.2e6f + p.y * p.y / 6e5f); }

// How many times nearer than the back wall each surface is where the eye meets it at a place on the stage.
float sideNearness(Vec2 p) { return std::abs(p.x) / kBackWall.max.x; }
float floorNearness(Vec2 p) { return (kEyeLevel - p.y) / (kEyeLevel - kBackWall.min.y); }
float ceilingNearness(Vec2 p) { return (p.y - kEyeLevel) / (kBackWall.max.y - kEyeLevel); }
float depthAt(float nearness) { return kEyeDistance * (1 - 1 / nearness); }

template <class Shade>
Raster paintStage(float scale, Shade shade) {
  Raster stage(std::lround(kRoomStageSize.x * scale), std::lround(kRoomStageSize.y * scale));
  for (int y = 0; y < stage.height; ++y)
    for (int x = 0; x < stage.width; ++x)
      stage.at(x, y) =
          shade(Vec2{(x + 0.5f) / scale - kRoomStageSize.x / 2, kRoomStageSize.y / 2 - (y + 0.5f) / scale});
  return stage;
}

}  // namespace

Raster projectWalls(const Raster& flat, float scale) {
  return paintStage(scale, [&](Vec2 p) -> std::uint32_t {
    const float nearness = std::max(1.f, sideNearness(p));
    // A little is drawn under the floor's edge, so that no gap shows between them.
    if (floorNearness(p) > nearness + 0.02f) return 0;
    if (ceilingNearness(p) > nearness)
      return sample(flat, 0.5f, 0, 0.94f * vignette(p) * cornerLight(depthAt(ceilingNearness(p))));
    const float height = kEyeLevel + (p.y - kEyeLevel) / nearness;
    const float along = nearness > 1 ? kBackWall.max.x - depthAt(nearness) : std::abs(p.x);
    const float light = (nearness > 1 ? 0.92f : 1) * cornerLight(kBackWall.max.x - along) * vignette(p);
    return sample(flat, 0.5f + std::copysign(along, p.x) / kBackWall.width(),
                  (kBackWall.max.y - height) / kBackWall.height(), light);
  });
}

Raster projectFloor(const Raster& flat, float scale) {
  const float flatDepth = kBackWall.width() * flat.height / flat.width;
  return paintStage(scale, [&](Vec2 p) -> std::uint32_t {
    const float nearness = floorNearness(p);
    const float cover = std::min(1.f, (nearness - std::max(1.f, sideNearness(p))) * 300);
    if (cover <= 0) return 0;
    const float x = p.x / nearness, depth = depthAt(nearness);
    const float corner = cornerLight(std::min(depth, kBackWall.max.x - std::abs(x)));
    const std::uint32_t colour =
        sample(flat, 0.5f + x / kBackWall.width(), depth / flatDepth, cover * corner * corner * vignette(p));
    return (colour & 0xffffff) | static_cast<std::uint32_t>(cover * 255) << 24;
  });
}

}  // namespace tessara::bake
