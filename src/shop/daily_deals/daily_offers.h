#pragma once

#include <string>
#include <vector>

#include "core/state/enums.h"

// What the three daily slots can hold: one bought with gems, one free, one for a video. Slots count from 1.
namespace tessara {

class Random;

struct DailyGain {
  ERewardType kind;
  int amount;

  // "3ball", "5gems": in these terms the glass is a ball and the bulb a hammer.
  std::string term() const;
};

struct DailyOffer {
  std::vector<DailyGain> gains;  // empty: a surprise, drawn when it is claimed
  int price = 0;
};

// An index outside the table gives the slot's first offer.
const DailyOffer& dailyOffer(int slot, int index);
int drawDailyOffer(int slot, Random& chance);
std::vector<DailyGain> drawSurprise(int slot, Random& chance);

}  // namespace tessara
