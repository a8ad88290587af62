#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"
#include "shop/daily_deals/daily_offers.h"

namespace tessara {

// The daily deals' half of the scene "SpecialDeal".
class DailyRewardsUI : public Component {
 public:
  static inline Ref<DailyRewardsUI> instance;

  struct Slot {
    Ref<Button> button;
    Ref<Node> collected;
  };
  std::array<Slot, 3> slots;
  Ref<Node> timer, noInternet, receivedPopup;
  Ref<Text> timeReaimingForNextRewardText, currentWorldTimeText;
  // Fills the received popup.
  std::function<void(const std::vector<DailyGain>&)> listGains;

  void ClaimReward1();  // for gems
  void ClaimReward2();  // free
  void ClaimReward3();  // for a video
  void WatchedVideoForReward3();
  void ReceivedPopUpClose() { receivedPopup->setActive(false); }
  // Each opens the scene anew: with fresh offers, and with those of the new period.
  void RefreshDeals();
  void RefreshDealsAtMidnight();

 private:
  void onCreate() override { instance = this; }
  void onFirstFrame() override;
  void onFrame() override;
  void UpdateRewardButtons();
  void Grant(int slot);

  bool notificationsSet = false;
};

// The three slots go on `section`, and their popup on `root`.
void buildDailyDeals(Node& section, Node& root);

}  // namespace tessara
