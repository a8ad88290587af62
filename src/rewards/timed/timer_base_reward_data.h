#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/state/enums.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"

namespace tessara {

enum class ETimerRewardType { None, RoomComplete, Length };

struct TimerBaseRewardSubRewardData {
  ERewardType rewardType = ERewardType::None;
  int rewardValue = 0;
};

// What one timed reward is called, how long it takes and what it pays.
struct TimerBaseRewardSubData {
  std::string rewardId;
  std::vector<std::string> header, description;  // terms or plain words
  int timeInSecond = 0;
  std::vector<TimerBaseRewardSubRewardData> rewards;
};

struct TimerBaseRewardData {
  ETimerRewardType timerRewardType = ETimerRewardType::None;
  std::vector<TimerBaseRewardSubData> rewardSubData;
};

// A reward that was earned and is not collected yet.
struct TimerBaseRewardSaveData {
  ETimerRewardType TimerRewardType = ETimerRewardType::None;
  std::string RewardId;
  DateTime endDateTime;            // local, to the second
  std::optional<TimeSpan> zone;    // the zone of that local end; older files have none, and it reads in the device's
  TimeSpan fullLength = kNoLimit;  // the reward's own wait, once the handler has looked it up

  static constexpr TimeSpan kNoLimit{std::numeric_limits<std::int64_t>::max()};
  DateTime EndUtc() const;
  // Seconds, never more than the full length.
  float RemainingDateTime() const;
};
using PendingRewards = std::vector<TimerBaseRewardSaveData>;

// The stored file and the cloud record hold the same list under different keys.
struct PendingRewardKeys {
  const char *list, *kind, *id, *day, *month, *year, *hour, *minute, *second, *zone;
};
inline constexpr PendingRewardKeys kTimedRewardFileKeys{
    "timerBaseReward", "timerRewardType", "rewardId", "day", "month", "year", "hour", "minute", "second", "zone"};
inline constexpr PendingRewardKeys kTimedRewardCloudKeys{"tbr", "trt", "rid", "d", "m", "y", "h", "ms", "s", "z"};

Json writePendingRewards(const PendingRewards& rewards, const PendingRewardKeys& keys);
// None when the root has no such list. An end time that is no date reads as long past; an entry of a type that the
// game does not know is dropped. The zone is in minutes east of UTC, and is left out when it is not known.
std::optional<PendingRewards> readPendingRewards(const Json& root, const PendingRewardKeys& keys);
std::vector<TimerBaseRewardData> readTimedRewardTable(const Json& root);

}  // namespace tessara
