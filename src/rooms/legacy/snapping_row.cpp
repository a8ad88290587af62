/*
 * Brings a horizontally dragged scroll view to rest on a whole screen: a drag stops the glide
 * under way, and its release picks the nearest screen and glides there.
 */
#include "rooms/legacy/snapping_row.h"

#include <cmath>

#include "engine/scene/tween.h"
#include "engine/ui/scroll_view.h"

namespace tessara {

void SnappingRow::onCreate() {
  auto& view = node().require<ScrollView>();
  view.onDragStarted.add(this, [&view] { tween::kill(*view.content); });
  view.onDragEnded.add(this, [this, &view] {
    constexpr float kFlickSeconds = 0.15f;  // how far ahead a flick carries
    GoToScreen(static_cast<int>(std::lround(-(view.content->position.x + view.velocity.x * kFlickSeconds) / pitch_)));
  });
}

void SnappingRow::GoToScreen(int screen) {
  auto& view = node().require<ScrollView>();
  view.stopMovement();
  tween::kill(*view.content);
  // Content moves left as the screen number grows: with a pitch of 800, screen 2 rests at x =
  // -1600. Numbers past either end go to that end.
  tween::moveX(*view.content, -pitch_ * std::clamp(screen, 0, screens_ - 1), 0.35f).ease(Ease::OutCubic);
}

}  // namespace tessara
