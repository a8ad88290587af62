#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace tessara {

// One deal of the chain, and its stored progress: waiting, due, running, cooling down, done.
struct DealsInfo {
  std::string dealName;  // the prefix of its stored keys
  bool is50PercentDeal = false;
  int dealStartLaunchCount = 0;
  TimeSpan duration, coolDown;
  // Empty, or the markers of part 1 and part 2: bought at the full price, and bought at half price in a loop.
  std::vector<std::string> conditionForSkippingThisDeal, conditionForSkippingThisDealOnLoop;

  std::string dealStartTime() const;  // in local time; empty until it has started
  void SetDealStartTime(std::string text) const;
  int dealLaunchCount() const;
  void SetDealLaunchCount(int count) const;
  bool dealExpired() const;
  void SetDealExpired(bool expired) const;
  bool coolDownExpired() const;
  void SetCoolDownExpired(bool expired) const;
};

std::vector<DealsInfo> standardDeals();

// "deal1_3": the key that is 1 once part 1 of deal 3 has been bought.
std::string partMarker(int deal, int part);
// Whether the key at this place in a list of markers holds 1; false when there is none.
bool markerSet(const std::vector<std::string>& markers, int index);

}  // namespace tessara
