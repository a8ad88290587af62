/*
 * Looks up a reward kind in one table that holds its stored balance and its icon, and pays, reads
 * or names the balance from there. A null balance marks a kind that has only a picture, or
 * nothing.
 */
#include "core/state/rewards.h"

#include "core/state/game_constants.h"

namespace tessara {
namespace {

struct Kind {
  const StoredInt* balance;
  const char* icon;
};

// The row is found by the enum's number, so the rows must keep the order of ERewardType.
Kind describe(ERewardType kind) {
  static constexpr Kind kKinds[] = {{nullptr, ""},
                                    {&GameConstants::Coins, "icons/coin"},
                                    {&GameConstants::Gems, "icons/gem"},
                                    {&GameConstants::shuffle, "icons/shuffle"},
                                    {&GameConstants::bulb, "icons/bulb"},
                                    {&GameConstants::glass, "icons/glass"},
                                    {nullptr, "icons/star"},
                                    {nullptr, "icons/coupon"}};
  const auto index = static_cast<std::size_t>(kind);
  // A number outside the table, or a negative one, which turns into a huge index, falls back to
  // row 0: no balance and no icon.
  return kKinds[index < std::size(kKinds) ? index : 0];
}

}  // namespace

void creditReward(ERewardType kind, int amount) {
  if (const StoredInt* balance = describe(kind).balance) *balance += amount;
}

int balanceOf(ERewardType kind) { return describe(kind).balance ? describe(kind).balance->get() : 0; }

std::string balanceKey(ERewardType kind) { return describe(kind).balance ? describe(kind).balance->key() : ""; }

std::string rewardIcon(ERewardType kind) { return describe(kind).icon; }

}  // namespace tessara
