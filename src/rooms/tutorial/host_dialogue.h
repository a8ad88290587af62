#pragma once

#include "engine/fwd.h"

namespace tessara {

// The designer who guides the player through the game.
inline constexpr const char* kGuidePortrait = "hud/guide";
inline constexpr const char* kGuideHappyPortrait = "hud/guide_happy";

// A speaker's name and words along the bottom of the screen. A tap anywhere presses `next`.
struct HostDialogue {
  Text& name;
  Text& words;
  Button& next;
};

// A portrait that stands in the bottom left corner, beside the dialogue box, and grows from its feet.
Image& buildHostPortrait(Node& parent, std::string picture);
HostDialogue buildHostDialogue(Node& parent);

}  // namespace tessara
