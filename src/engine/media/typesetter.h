#pragma once

#include "engine/media/bitmap.h"
#include "engine/media/draw_list.h"

// Shapes, wraps and draws text in any of the game's scripts.
namespace tessara {

struct TextMeasure {
  Vec2 size;           // after shrinking to fit
  float fontSize = 0;  // the same
  int lines = 0;
  int missingGlyphs = 0;
  bool rightToLeft = false;
  bool overflows = false;
};

struct DrawnText {
  Bitmap bitmap;
  Rect place;  // what the bitmap covers, from the box's top left with y down
};

TextMeasure measureText(const TextBlock& block);
DrawnText drawText(const TextBlock& block, float pixelsPerUnit);

}  // namespace tessara
