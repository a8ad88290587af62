#pragma once

#include <optional>
#include <vector>

#include "core/state/stored.h"
#include "engine/base/date_time.h"
#include "engine/fwd.h"
#include "rewards/tiles/gift_records.h"

namespace tessara {

class GiftDetails;

// The gift for a player who was away for a week or two, decided once a run. It shows while the Canvas on its node is
// enabled.
class ReturnUsersGift : public Component {
 public:
  static inline Ref<ReturnUsersGift> instance;
  // This run's check is over. Quests and special deals wait for it.
  static inline bool returningUsersGiftDone = false;
  // In the event test mode, odd forces the shorter absence's gift and even the longer's.
  static constexpr StoredInt AlernateReward{"AlernateReward", 1};

  std::vector<GiftReward> day7Rewards, day14Rewards;
  std::vector<Ref<Node>> rewardPos;  // each on a hidden card
  Ref<Animator> mainAnime;
  Ref<Node> noInternetPopup, noInternetButton;
  Ref<Button> claimButton, doubleButton;

  void ClaimReward();
  void DoubleReward();
  void AdSuccess();
  void ShowHideNoInternet(bool show);

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  Routine GetInternetTime();
  Routine WaitForQuietRoom();
  void ChooseGift();
  void Choose(bool fourteen);
  void StoreVisit() const;
  void CreateRewards();
  Routine CreateCo();
  void PayGifts() const;

  static inline const ResetAtLaunch statics{returningUsersGiftDone};
  bool useLocalTime = false, forceShowRewards = false, showingRewards = false;
  std::optional<DateTime> currentDateTime;  // local; none without a web time
  const std::vector<GiftReward>* currentRewards = nullptr;
  std::vector<Ref<GiftDetails>> allGifts;
  int amountMult = 1;
  const char* impressionParam = "";
  RoutineHandle buildUp;
};

void buildReturnUsersGift(Node& root);

}  // namespace tessara
