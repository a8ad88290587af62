#pragma once

#include "engine/fwd.h"

namespace tessara {

// Fills the Christmas event's place, 264 by 520, in the older start menu's strip of chapters.
void buildEventSelectButton(Node& place);

}  // namespace tessara
