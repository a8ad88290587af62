#pragma once

#include <string>
#include <vector>

#include "core/state/stored.h"
#include "engine/fwd.h"
#include "shop/special_deals/deals_info.h"

namespace tessara {

// The chain of timed offers, on the device's local clock. Each deal becomes due some launches after the one before it
// has cooled down, and runs from when the deal screen first shows it. The half-price ones then come round again.
class SpecialDeals : public Component {
 public:
  static inline Ref<SpecialDeals> instance;
  static constexpr StoredCount gameLaunchCountDeals{"gameLaunchCountDeals"};

  std::vector<DealsInfo> allDeals;
  // These run in place of the others between the two dates.
  std::vector<DealsInfo> eventDeals;
  DateTime eventStartDate, eventEndDate;

  std::string status;                // the current deal's countdown
  bool DealPanelWillShowUp = false;  // the chain has opened the deal screen, and other popups wait
  bool dealEventsOn = false;

  // The one way in: called on each arrival in a room.
  void ProcessDeals();
  // Stamps the due deal's start.
  void StartDealReal();
  int CurrentIndex() const { return dealEventsOn ? currentEventDealNumber : currentDealNumber; }
  const DealsInfo& CurrentDeal() const { return at(Deals(), CurrentIndex()); }

  int currentDealNumber = 0, currentEventDealNumber = 0;

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  const std::vector<DealsInfo>& Deals() const { return dealEventsOn ? eventDeals : allDeals; }
  void SetCurrent(int index) { (dealEventsOn ? currentEventDealNumber : currentDealNumber) = index; }
  void RestartLoopIfOver();
  void CountLaunch(const DealsInfo& deal);
  void StartDeal();
  void GetDealStatus(int index);

  bool countedLaunch = false;
};

}  // namespace tessara
