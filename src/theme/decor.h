#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "theme/palette.h"

// Pictures and effects that take no input.
namespace tessara::theme {

// Stretched to `size`, or at its native size when that is left out.
Image& picture(Node& parent, std::string name, std::string picture, Vec2 position = {}, Vec2 size = {});
// Fitted into a square.
Image& icon(Node& parent, std::string picture, Vec2 position, float side);
// Covers the parent at any screen shape, and keeps touches from what is behind.
Image& background(Node& parent, std::string picture);

// Slowly turning light behind a reward.
Node& rays(Node& parent, Vec2 position, float side, Color color = kSun);
Node& spinner(Node& parent, Vec2 position, float side = 120, Color color = kWhite);
// Taps at its own position for as long as it is shown.
Node& pointingHand(Node& parent, Vec2 position);

// Each plays whenever its node is shown. Set destroyWhenDone for one that is made on the spot.
Particles& sparkleBurst(Node& parent, Vec2 position, float reach = 220);
Particles& twinkles(Node& parent, Vec2 position, Vec2 area);  // endless
Particles& confetti(Node& parent);                            // falls over the whole parent
Particles& dustCloud(Node& parent, Vec2 position, Vec2 area);

// Springs a node in from a little smaller each time it is shown.
void popWhenShown(Node& node, float delay = 0);

}  // namespace tessara::theme
