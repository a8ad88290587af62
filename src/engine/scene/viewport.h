#pragma once

#include "engine/base/geometry.h"

namespace tessara {

// The three spaces, all with y up. Screen: pixels from the bottom left. Canvas: from the centre, at least 1920x1080
// and longer along one axis. World: from the centre, 10.8 units to the screen's height.
struct Viewport {
  static constexpr Vec2 kReference{1920, 1080};
  static constexpr float kWorldHeight = 10.8f;

  Vec2 pixels{1280, 720};

  float pixelsPerUnit() const { return std::min(pixels.x / kReference.x, pixels.y / kReference.y); }
  Vec2 canvasSize() const { return pixels / pixelsPerUnit(); }
  float aspect() const { return pixels.x / pixels.y; }
  Transform canvasToScreen() const { return {{pixelsPerUnit(), 0}, {0, pixelsPerUnit()}, pixels / 2}; }
  Vec2 screenToCanvas(Vec2 place) const { return (place - pixels / 2) / pixelsPerUnit(); }
  Vec2 canvasToWorld(Vec2 place) const { return place * (kWorldHeight / canvasSize().y); }
  Vec2 worldToCanvas(Vec2 place) const { return place * (canvasSize().y / kWorldHeight); }
  Vec2 screenToWorld(Vec2 place) const { return canvasToWorld(screenToCanvas(place)); }
  Vec2 worldToScreen(Vec2 place) const { return canvasToScreen()(worldToCanvas(place)); }
};

Viewport& viewport();

}  // namespace tessara
