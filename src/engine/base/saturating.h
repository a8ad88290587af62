#pragma once

#include <algorithm>
#include <limits>

namespace tessara {

// A stored count may hold any int, junk included, so adding to one stops at the ends of the range instead of wrapping.
constexpr int saturatingAdd(int value, long long amount) {
  constexpr long long low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
  // Clamping the amount first keeps the sum itself within a long long.
  return static_cast<int>(std::clamp(value + std::clamp(amount, 2 * low, 2 * high), low, high));
}

}  // namespace tessara
