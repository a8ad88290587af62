#pragma once

#include "engine/fwd.h"

namespace tessara {

// The live event's entry on the HUD, about 150 by 170 around the middle of `parent`.
void buildEventsDialog(Node& parent);

}  // namespace tessara
