/*
 * Keeps a value within its range, moves the fill and handle anchors to match, and sets it from
 * touches along the track.
 */
#include "engine/ui/slider.h"

namespace tessara {

float Slider::normalizedValue() const {
  return maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f) : 0;
}

void Slider::setValueWithoutNotify(float value) {
  // NaN would pass through the clamp unchanged.
  if (std::isnan(value)) value = minValue;
  // Rounds before clamping, so a fractional limit holds: 2.6 with a maximum of 2.5 gives 2.5.
  value_ = std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
  if (fill) {
    fill->anchorMax.x = normalizedValue();
    fill->setActive(normalizedValue() > 0);
  }
  if (handle) handle->anchorMin.x = handle->anchorMax.x = normalizedValue();
}

void Slider::setValue(float value) {
  const float before = value_;
  setValueWithoutNotify(value);
  if (value_ != before) onValueChanged(value_);
}

bool Slider::hits(Vec2 localPlace) const { return interactable && PointerHandler::hits(localPlace); }

void Slider::onPointerDown(Vec2 place) {
  const Rect track = node().rect();
  // On a track from -100 to 100, a touch at 50 gives 0.75 of the range; setValue clamps touches
  // beyond the ends.
  setValue(std::lerp(minValue, maxValue, (node().toScreen().inverse()(place).x - track.min.x) / track.width()));
}

void Slider::onDrag(Vec2 place, Vec2) { onPointerDown(place); }

}  // namespace tessara
