// Boxes shown together where a call for each costs more than the pixels between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/media/show_part.h"

namespace tessara {
namespace {

// Sorts the boxes by left, then top, so a test does not depend on the order in which joining
// leaves them. Expected lists must be written in that order too.
std::vector<std::array<int, 4>> corners(const std::vector<ShownBox>& boxes) {
  std::vector<std::array<int, 4>> all;
  for (const ShownBox& box : boxes) all.push_back({box.left, box.top, box.width, box.height});
  std::ranges::sort(all);
  return all;
}

TEST(JoinedBoxesTest, JoinsOnlyWhatAddsNoMoreThanItsAllowance) {
  struct Case {
    const char* what;
    std::vector<ShownBox> boxes;
    long allowance;
    std::vector<std::array<int, 4>> joined;
  };
  // The cost of a join is the hull's area less that of the two boxes. A gap 5 wide and 10 high
  // costs 50, so 50 allows it and 49 does not. The row of three adds 40 in all under an allowance
  // of 20, as each join is measured by itself. The diagonal pair has a hull of 400 for 200 of
  // boxes, one more than 199 allows.
  const std::vector<Case> cases = {
      {"none", {}, 100, {}},
      {"one", {{5, 5, 10, 10}}, 100, {{5, 5, 10, 10}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 0, {{0, 0, 20, 10}}},
      {"a gap of its allowance", {{0, 0, 10, 10}, {15, 0, 10, 10}}, 50, {{0, 0, 25, 10}}},
      {"a gap beyond it", {{0, 0, 10, 10}, {15, 0, 10, 10}}, 49, {{0, 0, 10, 10}, {15, 0, 10, 10}}},
      {"a row, the hull of two joined with the third",
       {{0, 0, 10, 10}, {12, 0, 10, 10}, {24, 0, 10, 10}},
       20,
       {{0, 0, 34, 10}}},
      {"near ones join, a far one stays",
       {{0, 0, 10, 10}, {700, 500, 10, 10}, {11, 0, 10, 10}},
       1000,
       {{0, 0, 21, 10}, {700, 500, 10, 10}}},
      {"a diagonal pair costs its empty corners",
       {{0, 0, 10, 10}, {10, 10, 10, 10}},
       199,
       {{0, 0, 10, 10}, {10, 10, 10, 10}}},
  };
  for (const Case& each : cases) EXPECT_EQ(corners(joinedBoxes(each.boxes, each.allowance)), each.joined) << each.what;
}

}  // namespace
}  // namespace tessara
