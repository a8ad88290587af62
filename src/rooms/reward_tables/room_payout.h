#pragma once

#include "analytics/events_helper.h"
#include "core/state/enums.h"

namespace tessara {

// Pays a reward that was earned in a room and reports it as a source. False, with nothing paid, for a kind without a
// balance.
bool payRoomReward(ERewardType kind, int amount, bool adViewed);
// The picture of a kind that can be paid; none for the others.
std::string payoutIcon(ERewardType kind);
// Counts it for the quests that ask to earn that kind.
void countEarnedForQuests(ERewardType kind, int amount);
void logRewardOrigin(ERewardType kind, int amount, EventsHelper::AllRewardSources origin);

}  // namespace tessara
