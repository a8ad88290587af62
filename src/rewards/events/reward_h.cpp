/*
 * Fills and opens the Gift Box milestones, and loads the gifts that card-stack boxes stand for. UI
 * sets rewardNum and gift first and then calls ProcessReward, which picks the pictures and lays
 * out a tile for each part with an amount. The bubbles act as a group: opening one closes the
 * others at once, without their closing clip.
 */
#include "rewards/events/reward_h.h"

#include "engine/prelude.h"
#include "rewards/events/dynamic_events.h"
#include "rewards/tiles/gift_rewards_info.h"

namespace tessara {

void RewardH::ProcessReward(int curLevel) {
  // Tiles are added and not cleared, so a second pass would show the gift twice.
  if (std::exchange(showingRewardOnce, true)) return;
  const bool reached = curLevel >= gift.rewardAtLevel;
  // There are three pictures, so 0 becomes 1 and 5 becomes 3 before the index is taken.
  rewardNum = std::clamp(rewardNum, 1, countOf(lockedImages));
  tick->setActive(reached);
  lockImage->setActive(!reached);
  boxImage->picture = (reached ? unlockedImages : lockedImages)[rewardNum - 1];
  headerText->setText(fmt::format("Reward {}", rewardNum));
  atLevelText->setNumber(gift.rewardAtLevel);

  using enum AllRewards;
  const std::pair<AllRewards, int> parts[] = {{GEMS, gift.rewardGems},
                                              {COINS, gift.rewardCoins},
                                              {GLOVES, gift.rewardBoosterGloves},
                                              {HAMMER, gift.rewardBoosterHammer},
                                              {FIREWORK, gift.rewardBoosterFirework},
                                              {UNLIMITEDLIVESFORTIME, gift.unlimitedLivesTime}};
  for (const auto& [kind, amount] : parts)
    if (amount != 0) addGiftTile(*infoContainer, kind, amount);
}

void RewardH::ShowRewardDetails() {
  const bool show = !isShowingReward;
  if (show)
    for (RewardH* other : scenes().findAll<RewardH>()) {
      other->isShowingReward = false;
      other->rewardDetails->setActive(false);
    }
  // The loop clears this flag and hides the bubble on the tapped milestone too, so both are set
  // again after it.
  isShowingReward = show;
  rewardDetails->setActive(true);
  rewardDetails->replay(show ? "rewardDetails" : "rewardDetailsOut");
}

void RewardDetailsShow::onFirstFrame() {
  const auto& event = DynamicEvents::instance->currentEvent;
  // Without a running event, or with fewer gifts than boxes, gift keeps its default amounts.
  if (event && index < countOf(event->eventRewards)) gift = event->eventRewards[index];
}

Node& addGiftTile(Node& parent, RewardH::AllRewards kind, int amount) {
  Node& tile = parent.instantiate("Gift Tile", buildGiftRewardsInfo);
  tile.require<GiftRewardsInfo>().UpdateGift(static_cast<int>(kind), amount, false);
  return tile;
}

}  // namespace tessara
