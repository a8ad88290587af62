#include "engine/base/saturating.h"

#include <gtest/gtest.h>

#include <climits>

namespace tessara {
namespace {

// Stored counts can hold anything a damaged save put there, so every addition to one must stay defined.
TEST(SaturatingAdd, StopsAtTheEndsOfTheRangeWhateverItIsGiven) {
  struct Case {
    int value;
    long long amount;
    int sum;
  };
  const Case cases[] = {
      {41, 1, 42},
      {-5, -7, -12},
      {INT_MAX, 1, INT_MAX},
      {INT_MAX - 1, 1, INT_MAX},
      {INT_MAX, -1, INT_MAX - 1},
      {INT_MIN, -1, INT_MIN},
      {INT_MIN, 1, INT_MIN + 1},
      {INT_MIN, INT_MAX, -1},
      {0, LLONG_MAX, INT_MAX},
      {INT_MAX, LLONG_MIN, INT_MIN},
      {-1, LLONG_MIN, INT_MIN},
      {1, 4'294'967'296, INT_MAX},
  };
  for (const auto& [value, amount, sum] : cases)
    EXPECT_EQ(saturatingAdd(value, amount), sum) << value << " + " << amount;
}

}  // namespace
}  // namespace tessara
