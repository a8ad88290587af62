/*
 * Keeps each deal's progress in the key-value store and builds the standard chain of eight deals.
 * The getters and setters work on keys that begin with the deal's name, so the struct itself holds
 * only the fixed settings. That is why the setters are const, why copies of a deal share one
 * progress, and why names must differ.
 */
#include "shop/special_deals/deals_info.h"

#include <fmt/format.h>

#include "engine/io/store.h"

namespace tessara {

std::string DealsInfo::dealStartTime() const { return store().getText(dealName + "startTime"); }
void DealsInfo::SetDealStartTime(std::string text) const { store().setText(dealName + "startTime", std::move(text)); }
int DealsInfo::dealLaunchCount() const { return store().getInt(dealName + "launch"); }
void DealsInfo::SetDealLaunchCount(int count) const { store().setInt(dealName + "launch", count); }
bool DealsInfo::dealExpired() const { return store().getInt(dealName + "expired") == 1; }
void DealsInfo::SetDealExpired(bool expired) const { store().setInt(dealName + "expired", expired); }
bool DealsInfo::coolDownExpired() const { return store().getInt(dealName + "cooldownExpired") == 1; }
void DealsInfo::SetCoolDownExpired(bool expired) const { store().setInt(dealName + "cooldownExpired", expired); }

// The part comes first in the key although it is the second argument.
std::string partMarker(int deal, int part) { return fmt::format("deal{}_{}", part, deal); }

bool markerSet(const std::vector<std::string>& markers, int index) {
  // Only the upper end is checked, so the index must not be negative.
  return index < std::ssize(markers) && store().getInt(markers[index]) == 1;
}

// Four offers, each followed by itself at half price for whoever passed it up.
std::vector<DealsInfo> standardDeals() {
  struct Timing {
    int launches, hours, coolDownHours;
  };
  // Deal 3, {2, 24, 24}, lets two launches be counted and starts on the third, runs for 24 hours
  // and cools down for 24 more.
  constexpr Timing kTimings[] = {{1, 24, 12}, {1, 12, 24}, {2, 24, 24}, {1, 12, 48},
                                 {2, 24, 24}, {1, 12, 48}, {2, 24, 24}, {1, 12, 72}};
  std::vector<DealsInfo> deals;
  for (const Timing& timing : kTimings) {
    const int number = static_cast<int>(deals.size()) + 1;
    DealsInfo& deal =
        deals.emplace_back(DealsInfo{fmt::format("SpecialDeal{}", number), number % 2 == 0, timing.launches,
                                     TimeSpan::fromHours(timing.hours), TimeSpan::fromHours(timing.coolDownHours)});
    if (!deal.is50PercentDeal) continue;
    // Deal 4 gets "deal1_3" and "deal2_3" here, and its own "deal1_4" and "deal2_4" for the loop.
    deal.conditionForSkippingThisDeal = {partMarker(number - 1, 1), partMarker(number - 1, 2)};
    deal.conditionForSkippingThisDealOnLoop = {partMarker(number, 1), partMarker(number, 2)};
  }
  return deals;
}

}  // namespace tessara
