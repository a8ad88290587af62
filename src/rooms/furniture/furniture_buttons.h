#pragma once

#include "engine/base/geometry.h"
#include "engine/fwd.h"

namespace tessara {

// Where a price tag that points at `place` goes, and its bubble, in canvas units. The tag stands on its point with
// the bubble above it; where a bubble above would meet the HUD it hangs from its point with the bubble below, so that
// both point the same way. The bubble keeps clear of the HUD's side columns, its tail still under the tag.
struct TagLayout {
  bool hangs = false;
  Rect tag;     // the plate and its pointer
  Rect bubble;  // the bubble's body, without its tail
  float tailX = 0;
};
TagLayout tagLayout(Vec2 place);

// The canvas spans x from -960 to 960 at every shape up to 16:9, and the HUD keeps its side columns outside these.
inline constexpr float kRoomMiddleHalfWidth = 760;

// A price on a tag that points at its node's position, and the bubble that pops out of it.
struct PriceTag {
  Button& button;
  Image& plate;
  Text& price;
  Node& pulse;  // holds the tag without the bubble
  Animator& bubble;
  Text& name;
  Button& buy;
  Text& buyPrice;
};
// On a node of half scale at `place`, as tagLayout lays it out.
PriceTag buildPriceTag(Node& node, Vec2 place);

}  // namespace tessara
