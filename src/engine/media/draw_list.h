#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/geometry.h"

namespace tessara {

// Where a node stands on the screen.
struct PaintState {
  Transform toScreen;
  float alpha = 1;
  Rect clip;
};

// Text and all that decides its look. Lengths are canvas units.
struct TextBlock {
  std::string text;
  std::string_view language;
  Vec2 box;
  Vec2 alignment{0.5, 0.5};
  float fontSize = 40;
  float minFontSize = 0;
  bool bold = true;
  bool wrap = false;
  bool markup = false;
  Color color;
  float outlineWidth = 0;
  Color outlineColor;
  Vec2 shadowOffset;
  Color shadowColor;
  int visibleCharacters = -1;

  bool operator==(const TextBlock&) const = default;
};

struct PictureUse {
  std::string name;  // empty: a flat colour
  float sliceScale = 1;
  float radialFill = 1;

  bool operator==(const PictureUse&) const = default;
};

struct DrawItem {
  std::variant<PictureUse, TextBlock> content;
  Transform toScreen;
  Rect rect;
  Color tint;
  Rect clip;

  bool operator==(const DrawItem&) const = default;
};

// One frame, from back to front. A frame equal to the last one need not be drawn.
class DrawList {
 public:
  void add(std::variant<PictureUse, TextBlock> content, Rect rect, Color tint, const PaintState& state) {
    tint.a *= state.alpha;
    if (tint.a > 0.002f && !rect.empty()) items.push_back({std::move(content), state.toScreen, rect, tint, state.clip});
  }
  bool operator==(const DrawList&) const = default;

  std::vector<DrawItem> items;
};

}  // namespace tessara
