/*
 * Follows one pointer from press to release. A press remembers the handler that was hit and the
 * nearest one at or above it that wants drags. Moving far enough starts a drag, and a release ends
 * both before it may click. Ending them empties the fields before the handlers are called.
 */
#include "engine/scene/pointer_router.h"

#include "engine/scene/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/viewport.h"

namespace tessara {
namespace {

constexpr float kDragThreshold = 16;  // canvas units

PointerHandler* dragHandlerFrom(Node* node) {
  for (; node; node = node->parent())
    for (const auto& component : node->components())
      if (auto* handler = component->asPointerHandler(); handler && handler->enabled() && handler->wantsDrags())
        return handler;
  return nullptr;
}

}  // namespace

void PointerRouter::runFrame() {
  const Vec2 place = input().position();
  guarded([&] {
    if (input().pressed())
      press(place);
    else if (input().released())
      release(place);
    else if (input().held())
      move(place);
  });
}

void PointerRouter::press(Vec2 place) {
  // Ends a press or drag that is still open, before its fields are overwritten.
  cancel();
  lastPlace_ = place;
  PointerHandler* handler = hitTest(place);
  if (!handler || !mayRun(handler->node()) || !handler->node().interactableInHierarchy()) return;
  pressed_ = handler;
  dragTarget_ = dragHandlerFrom(&handler->node());
  handler->onPointerDown(place);
}

void PointerRouter::move(Vec2 place) {
  if (!dragTarget_ || !dragTarget_->activeAndEnabled() || place == lastPlace_) return;
  if (!dragging_) {
    // Until the drag begins, lastPlace_ stays where the press was, so slow movement adds up. At 2
    // pixels per unit it takes 32 pixels.
    if (distance(place, lastPlace_) < kDragThreshold * viewport().pixelsPerUnit()) return;
    dragging_ = true;
    // Dragging a parent takes the press from the child, which then gets no click on release.
    if (pressed_ && pressed_ != dragTarget_) std::exchange(pressed_, {})->onPointerUp(place);
    dragTarget_->onDragBegin(lastPlace_);
  }
  dragTarget_->onDrag(place, place - std::exchange(lastPlace_, place));
}

void PointerRouter::release(Vec2 place) {
  // Kept here because cancel() empties pressed_. The handler gets onPointerUp before
  // onPointerClick.
  const Ref<PointerHandler> pressed = pressed_;
  lastPlace_ = place;
  cancel();
  if (pressed && hitTest(place) == pressed.get() && pressed->node().interactableInHierarchy())
    pressed->onPointerClick();
}

void PointerRouter::cancel() {
  const Ref<PointerHandler> pressed = std::exchange(pressed_, {});
  const Ref<PointerHandler> dragged = std::exchange(dragTarget_, {});
  if (std::exchange(dragging_, false) && dragged) guarded([&] { dragged->onDragEnd(lastPlace_); });
  if (pressed) guarded([&] { pressed->onPointerUp(lastPlace_); });
}

}  // namespace tessara
