#pragma once

#include "engine/fwd.h"

namespace tessara {

// The scene "HUD": the room screen, which every room loads over itself.
void buildHudScene(Node& root);

}  // namespace tessara
