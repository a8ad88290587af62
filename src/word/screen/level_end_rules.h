#pragma once

#include <string_view>
#include <vector>

namespace tessara {

class Random;

// The coins for a won level. `level` is the number after the advance.
int drawLevelCoins(int level, bool challenge, Random& random);

// The amounts of a day's first, second and further level-end video rewards.
struct RewardLadders {
  std::vector<int> gems, coins;

  // What the text lacks stays empty.
  static RewardLadders parse(std::string_view json);
};

}  // namespace tessara
