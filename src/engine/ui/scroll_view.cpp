/*
 * Moves the content by drags, inertia or request. These paths meet in moveBy, which clamps the
 * offset to what freedom allows and signals real movement.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/game_time.h"

namespace tessara {

Rect ScrollView::freedom() const {
  const Rect view = node().rect(), held = content->toParent().bounds(content->rect());
  Rect range{view.max - held.max, view.min - held.min};
  // Content smaller than the view would turn the range round, which std::clamp forbids. Collapsing
  // it to one value pins the content to the left or the top.
  range.min.x = std::min(range.min.x, range.max.x);
  range.max.y = std::max(range.min.y, range.max.y);
  return range;
}

void ScrollView::moveBy(Vec2 offset) {
  const Rect range = freedom();
  const Vec2 allowed{horizontal ? std::clamp(offset.x, range.min.x, range.max.x) : 0,
                     vertical ? std::clamp(offset.y, range.min.y, range.max.y) : 0};
  // Stopped by an end, so the inertia is dropped.
  if (allowed != offset && allowed.length() < 0.01f) velocity = {};
  if (allowed.length() < 0.01f) return;
  content->position += allowed;
  onScrolled(normalizedPosition());
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect range = freedom();
  return {range.width() > 0 ? range.max.x / range.width() : 0, range.height() > 0 ? range.max.y / range.height() : 1};
}

void ScrollView::setNormalizedPosition(Vec2 place) { moveBy(freedom().max - freedom().size() * place); }

void ScrollView::centreOn(const Node& item) {
  stopMovement();
  moveBy(node().rect().centre() - (node().toCanvas().inverse() * item.toCanvas())(item.rect().centre()));
}

void ScrollView::onDragBegin(Vec2) {
  dragging_ = true;
  stopMovement();
  onDragStarted();
}

void ScrollView::onDrag(Vec2, Vec2 delta) {
  draggedThisFrame_ = node().toScreen().inverse().direction(delta);
  moveBy(draggedThisFrame_);
}

void ScrollView::onDragEnd(Vec2) {
  dragging_ = false;
  onDragEnded();
}

void ScrollView::onLateFrame() {
  constexpr float kSpeedKeptAfterASecond = 0.04f, kSlowest = 12;
  const float delta = gameTime().delta;
  if (!content || delta <= 0) return;
  if (dragging_) {
    // The exchange leaves zero for a frame without a drag, so holding still before release lets
    // the speed die down.
    velocity = lerp(velocity, std::exchange(draggedThisFrame_, {}) / delta, 0.35f);
    return;
  }
  // The power makes slowing independent of the frame rate: half a second keeps 0.2 of the speed.
  velocity = velocity.length() < kSlowest ? Vec2{} : velocity * std::pow(kSpeedKeptAfterASecond, delta);
  moveBy(velocity * delta);
}

}  // namespace tessara
