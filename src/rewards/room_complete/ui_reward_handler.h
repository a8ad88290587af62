#pragma once

#include "core/state/enums.h"
#include "engine/fwd.h"

namespace tessara {

// Shows what a finished room pays, and on the claim credits it or queues it as a timed reward.
class UIRewardHandler : public Component {
 public:
  void OnInitialise();
  void OnClickClaimButton();
  // The advertising hub's whole receiver, for a video completed while this popup is shown.
  void OnRewardedVideoCompleted();

  Ref<Image> rewardIconImage;
  Ref<Text> amountText, timerText;
  Ref<Node> yourRewardButtonRect;

 private:
  void onDestroy() override;
  void Credit();
  bool Queued() const;
  void TakeTimedReward();
  static std::string TimedRewardId();

  ERewardType rewardType = ERewardType::None;
  int rewardAmount = 1;
  int rewardTimeInSec = 0;
};

// The inside of the room's reward panel, on a hidden node of 760 by 440 at the middle of `parent`: the glowing icon,
// the amount and the line on the waiting time. The frame, the title and the buttons are the caller's.
UIRewardHandler& buildRewardHandler(Node& parent);

}  // namespace tessara
