#pragma once

#include "engine/fwd.h"

namespace tessara {

// The level-end tile of another game, or the remove-ads offer in its place.
class EndMoreGames : public Component {};

// On a hidden node in a parent of 340 by 420, which the word screen shows.
EndMoreGames& buildEndMoreGames(Node& parent, Node& removeAdObject);

}  // namespace tessara
