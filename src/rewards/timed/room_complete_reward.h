#pragma once

#include <string>

#include "rewards/timed/timer_base_reward_data.h"

namespace tessara {

// The id of the timed reward that finishing a room queues: "s3c" for room 3.
std::string roomCompleteRewardId(int story);
// Where the override text gives the room of a room-complete entry its own payout or waiting time, the entry takes it,
// so that the room's popup and the timed reward agree.
void takeRoomOverride(TimerBaseRewardSubData& entry);

}  // namespace tessara
