#pragma once

#include "engine/fwd.h"

namespace tessara {

// A price on a tag that points at its node's position, and the bubble that pops out of it.
struct PriceTag {
  Button& button;
  Image& plate;
  Text& price;
  Node& pulse;  // holds the tag without the bubble
  Animator& bubble;
  Text& name;
  Button& buy;
};
// On a node of half scale. The bubble opens upwards, unless the tag stands high in the room.
PriceTag buildPriceTag(Node& node, float heightInRoom);

}  // namespace tessara
