#pragma once

#include <string>

#include "core/state/enums.h"

namespace tessara {

// The one way to pay a reward into its balance. Kinds without a balance pay nothing.
void creditReward(ERewardType kind, int amount);
int balanceOf(ERewardType kind);
// The stored key of the kind's balance; empty for kinds without one.
std::string balanceKey(ERewardType kind);
// The kind's picture; none for None.
std::string rewardIcon(ERewardType kind);

}  // namespace tessara
