#pragma once

#include <array>

#include "engine/fwd.h"
#include "rewards/events/event_data.h"

namespace tessara {

// A milestone of the Gift Box Event: its box, locked or open, and a bubble with what it holds.
class RewardH : public Component {
 public:
  // The gift kinds of live events and quest tiers. The numbers are stored. GLOVES, HAMMER and FIREWORK are the bulb,
  // the shuffle and the glass.
  // clang-format off
  enum class AllRewards {
    GEMS, COINS, GLOVES, HAMMER, FIREWORK, LIVES, UNLIMITEDLIVESFORTIME, SIMPLEBOMB, CROSSBOMB, MAGICBOMB
  };
  // clang-format on
  static constexpr std::array lockedImages{"icons/gift_blue", "icons/gift_plum", "icons/gift"};
  static constexpr std::array unlockedImages{"events/open_blue", "events/open_plum", "events/open_coral"};

  tessara::AllRewards gift;
  int rewardNum = 1;
  Ref<Image> boxImage;
  Ref<Text> headerText, atLevelText;
  Ref<Node> tick, lockImage, infoContainer;
  Ref<Animator> rewardDetails;

  // Fills the node, the first time only.
  void ProcessReward(int curLevel);
  // Opens the bubble in place of any other, or closes it.
  void ShowRewardDetails();
  void CreateRewardsFullScreen() {}

 private:
  bool showingRewardOnce = false, isShowingReward = false;
};

// Holds the amounts of the gift that one box of a card stack stands for.
class RewardDetailsShow : public Component {
 public:
  int index = 0;
  AllRewards gift;

  void ShowRewardDetails(int /*num*/) {}

 private:
  void onFirstFrame() override;
};

Node& addGiftTile(Node& parent, RewardH::AllRewards kind, int amount);

}  // namespace tessara
