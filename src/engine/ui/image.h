#pragma once

#include <string>

#include "engine/scene/canvas.h"

namespace tessara {

// A picture by name ("icons/coin"), stretched over its node; one with slice borders is drawn nine-sliced.
// With no picture it draws nothing.
class Image : public Graphic {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };

  explicit Image(std::string picture = "") : picture(std::move(picture)) {}

  std::string picture;
  bool preserveAspect = false;  // fits inside the node
  bool cover = false;           // keeps its aspect and covers the node
  float sliceScale = 1;         // scales the nine-slice borders
  // Shows only a part: from the left, from the bottom, or clockwise from the top.
  Fill fill = Fill::None;
  float fillAmount = 1;

  Vec2 nativeSize() const;
  void setNativeSize();

  void paint(DrawList& list, const PaintState& state) const override;
};

// A flat colour over its node: dimmers, flashes, covers.
class Solid : public Graphic {
 public:
  explicit Solid(Color fill = kWhite) { color = fill; }
  void paint(DrawList& list, const PaintState& state) const override;
};

}  // namespace tessara
