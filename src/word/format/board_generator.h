#pragma once

#include <optional>
#include <string>

#include "engine/base/random.h"
#include "word/format/position_file.h"

namespace tessara {

// One attempt to lay a layer's words out as random walks over the template. None when a walk gets stuck.
std::optional<BoardVariant> attemptVariant(const Words& layer, Random& random);

// A layer string of the most compact boards among many attempts, the best one first. Throws when the words do not fit.
std::string makeLayerString(const Words& layer, Random& random);
std::string makePositionFile(const Words& level, Random& random);

}  // namespace tessara
