#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

class GiftStatus;
struct QuestGift;
struct QuestInfo;
struct StarTiers;

// The quest screen: the day's tasks, the stars, and the chests that the stars open.
class QuestUI : public Component {
 public:
  static inline Ref<QuestUI> instance;

  // What the screen has once for the day's tiers and once for the week's.
  struct Track {
    const StarTiers* tiers = nullptr;
    Ref<Text> pointsText;
    std::array<Ref<GiftStatus>, 3> chests;
    Ref<Node> claimButtons, completedPanel;
    Ref<Button> doubleRewardButton;
    int shownTier = -1;  // of the gift in the reward panel
    int rewardMultiplier = 1;
  };
  Track daily, weekly;

  Builder questInfoStat;
  Ref<Node> mainPanel, questsContainer, rewardPanel, giftsBlast, detailsPanel, noAdsPanel;
  Ref<Node> feedbackThankYou, rateThankYou, shareThankYou, loadingObj;
  std::vector<Ref<Node>> rewardContainers, rewardContainersDetails;
  Ref<Slider> progressSlider;
  Ref<Text> remainingTimeDailyQuest;
  bool showingUnlockAnimation = false, showLoadingForQuest = false;

  // The list and the notices (quest_ui.cpp).
  void CreateQuestsList(int slot, const QuestInfo& info, int target);
  void ClearQuestsUI();
  void UpdateQuestPoints();
  void OnScroll();
  void ExitQuests();
  void ShowHideNoads(bool show);
  void ShowHidedailyCompleted(bool show) { ShowHideCompleted(daily, show); }
  void ShowHideWeeklyCompleted(bool show) { ShowHideCompleted(weekly, show); }
  void OnClickRewardOkayButton();
  void ShowHideFeedbackThankYou(bool show);
  void ShowHideShareThankYou(bool show);
  void ShowHideRateThankYou(bool show);
  static void PlayButtonSound();

  // The gifts (quest_ui_gifts.cpp).
  void ClaimReward();
  void ClaimRewardWeekly();
  void DoubleReward() { WatchAdFor(daily); }
  void DoubleRewardWeekly() { WatchAdFor(weekly); }
  // A rewarded video was watched to its end.
  void AdSuccess();
  void ShowRewardDetails(const Track& track, int tier);

 private:
  void onCreate() override;
  void onFirstFrame() override { Open(); }
  void onFrame() override;
  void onFocus(bool focused) override;
  void Open();
  void Rebuild();
  void ShowHideCompleted(const Track& track, bool show);
  void ShowHideThankYou(Node& panel, bool show, const char* impression, bool paysTask);
  Routine ShowLoadingScreen();

  void ShowRewardsDaily();
  void ShowRewardsWeekly();
  void ClearReward();
  void OfferGifts(const Track& track, const std::vector<QuestGift>& gifts);
  void UnlockChest(const Track& track, int tier);
  void WatchAdFor(Track& track);
  void BeginClaim(const Track& track);
  void FinishClaim(Track& track);

  Track* watchingAdFor = nullptr;
  bool lastDailyClaimed = false, isGiftUnlocking = false;
};

}  // namespace tessara
