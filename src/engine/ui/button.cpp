/*
 * Turns pointer events into click and press signals, reporting a change of state just once.
 */
#include "engine/ui/button.h"

namespace tessara {

void Button::setInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) onInteractableChanged(interactable);
}

void Button::onPointerDown(Vec2) {
  pressed_ = interactable_;
  if (pressed_) onPressedChanged(true);
}

void Button::onPointerUp(Vec2) {
  if (std::exchange(pressed_, false)) onPressedChanged(false);
}

void Button::onPointerClick() {
  if (interactable_) onClick();
}

// Ends a press in progress, so listeners do not stay in the pressed look.
void Button::onDisable() { onPointerUp({}); }

}  // namespace tessara
