#pragma once

#include "engine/fwd.h"

namespace tessara {

// Shows the piggy bank filling at the end of a won level.
class PiggyBankMatch3UI : public Component {};

// On a hidden node, which the word screen shows.
PiggyBankMatch3UI& buildPiggyBankMatch3UI(Node& parent);

}  // namespace tessara
