#pragma once

#include "core/framework/popup.h"
#include "engine/fwd.h"

namespace tessara {

// The popup "win": marks the level completed and moves a reward bar on.
class WinPopup : public Popup {
 public:
  Ref<Node> dailyWinObj;
  Ref<Node> normalWinObj;
  Ref<Node> progressSliderObj;
  Ref<Particles> effWin;
  Ref<Text> dailyRewardText;
  Ref<Slider> progressSlider;
  Ref<Text> progressText;
  Ref<Node> rewardPoint;
  Ref<Button> btn_x2Reward;
  Ref<Button> btn_noTks;

  void OnShowing(const PopupData& inData) override;
  void OnEventNextLevel();
  void OnEarnReward();
  void OnEarnx2Reward() { OnEarnReward(); }
  void VisibleButtonDaily(bool visible);

 private:
  Routine FillBar(float CurrentFillAmount);
};

}  // namespace tessara
