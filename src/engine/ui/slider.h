#pragma once

#include "engine/scene/canvas.h"

namespace tessara {

// A value along its node's width: a progress bar, or a control when it is interactable.
class Slider : public PointerHandler {
 public:
  Ref<Node> fill;    // its right anchor follows the value; hidden at zero
  Ref<Node> handle;  // its anchors follow the value
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = false;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  float normalizedValue() const;
  // Clamped to the range.
  void setValue(float value);
  void setValueWithoutNotify(float value);

  bool hits(Vec2 localPlace) const override;
  bool wantsDrags() const override { return interactable; }
  void onPointerDown(Vec2 place) override;
  void onDrag(Vec2 place, Vec2 delta) override;

 private:
  float value_ = 0;
};

}  // namespace tessara
