#pragma once

#include "engine/fwd.h"

namespace tessara {

// Keeps another node out of sight for as long as its own is shown.
class ShownInPlaceOf : public Component {
 public:
  explicit ShownInPlaceOf(Node& node) : other(node) {}

 private:
  void onEnable() override { other->alpha = 0; }
  void onDisable() override {
    if (other) other->alpha = 1;
  }

  Ref<Node> other;
};

}  // namespace tessara
