#pragma once

#include "engine/scene/canvas.h"

namespace tessara {

// Its node's rectangle takes taps. The node's name is the name that drive knows it by.
class Button : public PointerHandler {
 public:
  Signal<> onClick;
  Signal<bool> onPressedChanged;
  Signal<bool> onInteractableChanged;

  // One that is not interactable still covers what is behind it.
  void setInteractable(bool interactable);
  bool interactable() const { return interactable_; }

  void onPointerDown(Vec2 place) override;
  void onPointerUp(Vec2 place) override;
  void onPointerClick() override;

 private:
  void onDisable() override;

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace tessara
