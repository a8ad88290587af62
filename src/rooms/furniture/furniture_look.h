#pragma once

#include <string>

#include "engine/fwd.h"

// What furniture objects, their mirrors, the pillows and the scripted rooms do alike on screen.
namespace tessara {

inline constexpr Vec2 kOutOfSight{10000, 10000};
// The room's node for passing effects, which photographs leave out.
inline constexpr const char* kParticlesNode = "Particles";

constexpr bool isOption(int option) { return option >= 0 && option <= 2; }

// Gives an image and its container the picture at its native size, and stands the container at `position`.
void dressFurniture(Image& image, const std::string& picture, Vec2 position);
// What plays when a piece is chosen: furniture swells, and a surface flashes.
void addFurnitureAnimation(Image& image, bool surface);
void replayFurnitureAnimation(Node& piece);

void sparkleAt(const Node& place);
void raiseRoomDust();

// A bubble that pops out of a button. It starts hidden.
Animator& addBubbleAnimator(Node& bubble);
void popBubbleOut(Animator& bubble);
void popBubbleIn(Animator& bubble);
void hideBubble(Animator& bubble);

}  // namespace tessara
