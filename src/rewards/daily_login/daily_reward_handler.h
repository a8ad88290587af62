#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/state/stored.h"
#include "engine/base/date_time.h"
#include "engine/fwd.h"
#include "rewards/tiles/gift_records.h"

namespace tessara {

class GiftDetails;
class GiftTween;
class RewardDetails;

// The daily login bonus: one gift for each local day in a cycle of seven, and milestone gifts on a longer cycle. Each
// activation runs one check, which either presents what is due or hands on to the deals and offers.
class DailyRewardHandler : public Component {
 public:
  static constexpr int kDays = 7, kLastDay = kDays - 1;
  // The days collected in this milestone cycle, that count at the last milestone, and the days ever.
  static constexpr StoredCount dailyLoginCollectedCount{"dailyLoginCollectedCount"};
  static constexpr StoredCount LastdailyLoginCollected{"LastdailyLoginCollected"};
  static constexpr StoredCount dailyLoginStreak{"dailyLoginStreak"};
  static constexpr StoredFlag NotificationAlertShown{"AskedPermission"};

  // What a day of this cycle paid, as an ERewardType and an amount.
  static void SetCollectedReward(int day, int rewardType, int rewardCount);
  static int GetRewardTypeForDay(int day);
  static int GetRewardCountForDay(int day);

  // The pool of the first six days, and the last day's gems and boosters, picked by one index. Three or more in each.
  std::vector<DailyBonusData> dailyBonus, dailyBonusReward1, dailyBonusReward2;
  std::vector<SpecialRewards> allSpecialRewards;  // in rising order; the last closes the cycle

  // A closed gift, which travels to the stage, where enabling its animator opens it.
  struct Gift {
    Ref<GiftTween> giftTween;
    Ref<Animator> animator;
  };
  struct DayTab : Gift {
    Ref<Button> button;
    Ref<Node> sparkImage, confirmImage, greenTabImage;
    Ref<GiftDetails> giftDetails;
    Ref<Text> titleTextElement, dayTextElement;
  };
  struct Milestone : Gift {
    Ref<Button> button;
    Ref<Node> sparkImage, giftOpened;
    Ref<RewardDetails> rewardDetails;
  };
  std::array<DayTab, kDays> tabs;
  std::vector<Milestone> milestones;  // one for each of allSpecialRewards
  Ref<Node> background, containerPanel, title, specialGiftPanel, confettiBlast, notificationReminder;
  Ref<Slider> progressSlider;
  Ref<Node> giftAnotherParent;  // the stage
  Ref<Node> giftContainer, giftClaimButton, giftDobleClaimButton;
  Ref<GiftDetails> giftContaienrGift1, giftContaienrGift2;
  Ref<Node> containerPanelSpecial, giftClaimButtonSpecial, giftDobleClaimButtonSpecial;
  std::vector<Ref<Node>> giftContainerSpecial;

  // Which gift a rewarded video would double.
  bool rewardAvailable = false, specialRewardAvailable = false;

  void OnGiftButtonClicked() { buttonClicked = true; }
  void OnClickClaimButton();
  void OnClickClaimSpecialButton();
  void OnClickDoubleReward();
  void OnClickDoubleSpecialReward() { OnClickDoubleReward(); }
  void OnAdSucessful();
  void OnAdSucessfulSpecial();
  void ShowSpecialRewardDetails(int reward);
  void AcceptNotification();
  void DeclinePermission();

 private:
  void onEnable() override;
  void onFrame() override;

  // The check and the claims: daily_reward_handler.cpp.
  void EnableInternetTime();
  Routine GetInternetTime();
  bool GiftDue() const;
  void PickTodaysGift();
  void PayTodaysGift();
  void Credit(const GiftReward& gift, int multiplier, int icons, bool countsForQuests = true);
  void HandleRewardCount(const std::string& rewardName, int value);
  void StoreNextDueDate() const;

  // The screen: daily_reward_panel.cpp.
  void ResetPanel();
  Routine Present();
  void ShowDayTabs();
  void OfferTodaysGift();
  Routine PresentMilestone(int index);
  void CloseMilestone();
  void ShowOpened(const Milestone& milestone);
  Routine OpenTodaysGift();
  void CloseTodaysGift();
  Node& MoveToStage(const Gift& gift);
  void UpdateClaimInDaysTexts();
  void HideDetailsAll(int except = -1);
  bool AnyDetailVisible() const;

  // What follows: daily_reward_follow_up.cpp.
  void CloseWithoutGift();
  void DelayUpdate();
  Routine RequestAuthorization();
  void OnPermissionExit();

  RoutineHandle routine;                       // the check, and later the wait for the permission
  std::optional<DateTime> currentDateTimeAll;  // local; none without a web time
  int currnetDailyBonus = 0;                   // the day, from 0
  int amount = 1, amountSpecial = 1;           // 2 after the video
  bool buttonClicked = false, specialGiftCollected = false;
  // What this activation has paid, for analytics.
  std::vector<std::string> rewardNames;
  std::vector<int> rewardCount;
  Ref<Node> stagedGift, giftParentTransform;
  std::vector<Ref<GiftDetails>> specialTiles;
  int anyDetailOpen = -1;
  bool disableSoundNext = false;
};

// The hidden node that carries the daily login bonus. It hides the HUD, so it must not be inside it.
Node& buildDailyBonusElement(Node& parent);

}  // namespace tessara
