#pragma once

#include "core/state/stored.h"
#include "engine/base/date_time.h"
#include "engine/fwd.h"

namespace tessara {

class UITweenInOut;

// The free-gems panel: so many videos a cycle, with a short rest after each and a long one after the last, on web time.
// It also pays the gems that an offerwall has left pending.
class UIOfferwall : public Component {
 public:
  static constexpr StoredCount OfferwallAdCount{"OfferwallAdCount"};

  Ref<Node> mainPanel, gemReceivedPanel, noAdsPanel, gemAmount, timerObject, balanceContainer;
  Ref<Button> watchButton;
  Ref<UITweenInOut> watchButtonTween;
  Ref<Text> gemAmountText, timerText, counterText, balanceText, receivedAmountText, receivedDescription;

  void OnEnterAnimation();
  void OnClickWatchAdButton();
  void OnClickCloseButton();
  void OnClickOkayGemReceivedPanel();
  void OnClickOkayNoAdsPanel();
  // Pays only if this panel asked for the video.
  void OnWatchAdSucessful();
  void CheckIfOfferWallComplete();

 private:
  void onFrame() override;
  void UpdateMainPanel();
  void ShowWatchButton(bool active, int videosLeft);
  void ReturnToMainPanel();
  void ToggleGemReceivedPanel(bool offerwall);
  void Pay(int gems, bool offerwall, bool panelFirst);
  bool PayPendingGems(bool panelFirst);

  DateTime activeBufferTime;
  int cycleLength = 3, gemsPerVideo = 20;
  bool watchAdButtonActive = true, hasInternet = false, videoAdActive = false;
};

// Opens the word screen's panel, once the level has loaded, when offerwall gems are pending.
class MatchThreeOfferwallCheck : public Component {
  void onEnable() override { start(Check()); }
  Routine Check();
};

// Closed at first.
UIOfferwall& buildOfferwall(Node& parent);

}  // namespace tessara
