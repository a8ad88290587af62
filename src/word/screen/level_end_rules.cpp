/*
 * Draws the coins paid for a won level and reads the reward amounts from JSON text.
 */
#include "word/screen/level_end_rules.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/random.h"

namespace tessara {

int drawLevelCoins(int level, bool challenge, Random& random) {
  if (challenge) return random.range(750, 851);
  static constexpr int kBandStarts[] = {25, 56, 95, 125, 159, 174, 210, 240, 273, 300, 333};
  // Counts the starts already reached. Level 100 has passed 25, 56 and 95, so its band is 3 and
  // the draw starts at 550 + 15 = 565.
  const int band = static_cast<int>(std::ranges::count_if(kBandStarts, [&](int start) { return level >= start; }));
  const int lowest = 550 + 5 * band;
  return random.range(lowest, lowest + 70);
}

RewardLadders RewardLadders::parse(std::string_view json) {
  const Json root = parseJson(json);
  RewardLadders ladders;
  for (const Json& amount : arrayOf(root, "gems")) ladders.gems.push_back(asInt(amount));
  for (const Json& amount : arrayOf(root, "coins")) ladders.coins.push_back(asInt(amount));
  return ladders;
}

}  // namespace tessara
