#pragma once

#include <string>
#include <vector>

#include "core/state/stored.h"

// The forms in which the quests keep their values.
namespace tessara {

// A stored number that is only ever replaced by a fresh random one, from `low` to `high` inclusive.
struct RolledInt {
  StoredInt value;
  int low, high;
  void Roll() const;
};

inline constexpr RolledInt kClearLevelsInARow{StoredInt{"ClearLevelsInARowCount"}, 5, 9};
inline constexpr RolledInt kHeadstartBoosters{StoredInt{"UseHeadstartBoostersTogetherCount"}, 2, 3};

// Kept as Base64 of a marker byte followed by little-endian 32-bit numbers. A damaged one is logged and reads as empty.
std::vector<int> readIntArray(const std::string& key);
void writeIntArray(const std::string& key, const std::vector<int>& numbers);

struct QuestGift {
  int kind;  // a RewardH::AllRewards
  int amount;
  bool operator==(const QuestGift&) const = default;
};

// A list of gifts, as two arrays under the prefix followed by "Type" and "Value".
struct StoredGifts {
  const char* prefix;
  std::vector<QuestGift> get() const;
  void set(const std::vector<QuestGift>& gifts) const;
};

}  // namespace tessara
