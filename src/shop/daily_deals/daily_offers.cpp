/*
 * Holds the fixed tables of daily offers and the draws that choose from them. A period's draw
 * yields only a column index, which is stored and later turned back into an offer. Offers without
 * gains get theirs from a second draw at the claim.
 */
#include "shop/daily_deals/daily_offers.h"

#include "engine/base/errors.h"
#include "engine/base/random.h"

namespace tessara {
namespace {

using enum ERewardType;
constexpr int kOptions = 6;

// Rows are slots and columns are the stored indexes. Each column must line up with its threshold
// below, and reordering them changes what an already stored index means.
const DailyOffer kOffers[][kOptions] = {
    {{{{Glass, 3}}, 399},
     {{{Glass, 1}, {Bulb, 1}}, 196},
     {{{Glass, 1}, {Shuffle, 1}}, 240},
     {{{Glass, 1}, {Bulb, 1}, {Shuffle, 1}}, 300},
     {{{Bulb, 3}}, 190},
     {{{Shuffle, 3}}, 315}},
    {{}, {{{Gems, 5}}}, {{{Gems, 2}}}, {{{Glass, 1}}}, {{{Bulb, 1}}}, {{{Shuffle, 1}}}},
    {{{{Gems, 10}}}, {{{Gems, 15}}}, {{{Gems, 20}}}, {{{Gems, 25}}}, {{{Gems, 30}}}, {}}};

// Cumulative, out of a hundred.
constexpr int kThresholds[][kOptions] = {
    {16, 34, 48, 66, 82, 100}, {6, 50, 94, 95, 98, 100}, {16, 34, 48, 66, 82, 100}};

}  // namespace

std::string DailyGain::term() const {
  return std::to_string(amount) + (kind == Glass     ? "ball"
                                   : kind == Bulb    ? "hammer"
                                   : kind == Shuffle ? "shuffle"
                                                     : "gems");
}

const DailyOffer& dailyOffer(int slot, int index) {
  // Only the index has a fallback; the slot must be 1 to 3.
  return at(kOffers, slot - 1)[index >= 0 && index < kOptions ? index : 0];
}

int drawDailyOffer(int slot, Random& chance) {
  // The result is the number of thresholds below the roll. In slot 1 a roll of 50 passes 16, 34
  // and 48 and gives index 3, the bundle for 300 gems, while a roll of exactly 16 still gives
  // index 0.
  const int roll = chance.range(0, slot == 3 ? 101 : 100);
  return static_cast<int>(
      std::ranges::count_if(at(kThresholds, slot - 1), [&](int threshold) { return threshold < roll; }));
}

std::vector<DailyGain> drawSurprise(int slot, Random& chance) {
  // For slot 3 the roll picks only the booster beside the five gems, so 50 gives a bulb. For the
  // free slot, 74 or less means two gems, and anything higher needs a fresh roll to choose the
  // booster.
  const int roll = chance.range(0, 100);
  if (slot == 3) return {{Gems, 5}, {roll < 34 ? Shuffle : roll < 67 ? Bulb : Glass, 1}};
  if (roll <= 74) return {{Gems, 2}};
  return {{chance.range(0, 100) > 74 ? Shuffle : Bulb, 1}};
}

}  // namespace tessara
