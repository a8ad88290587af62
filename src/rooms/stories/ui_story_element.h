#pragma once

#include "engine/fwd.h"

namespace tessara {

// One story's card.
class UIStoryElement : public Component {};

}  // namespace tessara
