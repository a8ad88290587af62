#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace tessara {

// The three spaces, all with y up. Screen: pixels of the window from the bottom left. Canvas: from the centre, at least
// 1920x1080 and longer along one axis. World: from the centre, 10.8 units to the game's height.
struct Viewport {
  static constexpr Vec2 kReference{1920, 1080};
  static constexpr float kWorldHeight = 10.8f;
  // The shapes that the screens are laid out for. A window of another shape shows the nearest of them whole.
  static constexpr float kNarrowest = 4.f / 3, kWidest = 20.f / 9;

  Vec2 pixels{1280, 720};
  // Fills the bands that a window of another shape leaves above and below the game, or at its sides.
  std::string bandPicture;

  // The part of the window that the game is shown in and takes touches in: centred, in whole pixels.
  Rect shown() const {
    const float shape = std::clamp(pixels.x / pixels.y, kNarrowest, kWidest);
    const Vec2 size{std::min(pixels.x, std::round(pixels.y * shape)), std::min(pixels.y, std::round(pixels.x / shape))};
    const Vec2 corner{std::floor((pixels.x - size.x) / 2), std::floor((pixels.y - size.y) / 2)};
    return {corner, corner + size};
  }
  float pixelsPerUnit() const { return std::min(shown().width() / kReference.x, shown().height() / kReference.y); }
  Vec2 canvasSize() const { return shown().size() / pixelsPerUnit(); }
  float aspect() const { return shown().width() / shown().height(); }
  Transform canvasToScreen() const { return {{pixelsPerUnit(), 0}, {0, pixelsPerUnit()}, shown().centre()}; }
  Vec2 screenToCanvas(Vec2 place) const { return (place - shown().centre()) / pixelsPerUnit(); }
  Vec2 canvasToWorld(Vec2 place) const { return place * (kWorldHeight / canvasSize().y); }
  Vec2 worldToCanvas(Vec2 place) const { return place * (canvasSize().y / kWorldHeight); }
  Vec2 screenToWorld(Vec2 place) const { return canvasToWorld(screenToCanvas(place)); }
  Vec2 worldToScreen(Vec2 place) const { return canvasToScreen()(worldToCanvas(place)); }
};

Viewport& viewport();

}  // namespace tessara
