#pragma once

#include "core/framework/popup.h"
#include "engine/fwd.h"

namespace tessara {

// Keeps the dates of the word game's own daily challenge.
class DailyChallenge : public Component {
 public:
  bool canPlay = false;

  void SetTime();
  void OnDailyGameButtonClicked() {}

 private:
  void onFirstFrame() override;
};

// A gift box that opens on an amount. It credits nothing.
class DailyGiftPopup : public Popup {
 public:
  Ref<Node> giftContainer;
  Ref<Node> giftInfor;
  Ref<Text> rewardText;
  Ref<Button> btn_x2Reward;
  Ref<Button> btn_noTks;

  void OnEventGiftClicked();
  void OnEarnReward();
  void OnEarnx2Reward() { OnEarnReward(); }

 private:
  Routine OpenGift();
};

}  // namespace tessara
