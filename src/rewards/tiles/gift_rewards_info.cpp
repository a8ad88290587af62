/*
 * Shows a gift as a picture with an amount or, for UNLIMITEDLIVESFORTIME, a length of time.
 * buildGiftRewardsInfo makes the tile, UpdateGift has to fill it first, and DoubleReward then
 * rewrites the text from the values kept there.
 */
#include "rewards/tiles/gift_rewards_info.h"

#include "core/hub/dont_destroy.h"
#include "rewards/events/reward_h.h"
#include "theme/panels.h"

namespace tessara {
namespace {

constexpr int kHour = 60;

// By RewardH::AllRewards.
constexpr const char* kPictures[] = {"icons/gems",      "icons/coins",    "icons/bulb",           "icons/shuffle",
                                     "icons/glass",     "icons/life",     "icons/life_unlimited", "icons/gift",
                                     "icons/gift_blue", "icons/gift_plum"};

std::string timeText(const char* unit, int count) { return "x" + DontDestroy::TranslateCount(unit, count); }
// Takes minutes and gives whole hours: 120 become 2.
std::string hoursText(int minutes) { return timeText("hoursCount", minutes / kHour); }

}  // namespace

bool GiftRewardsInfo::ShowsTime() const {
  return curType == static_cast<int>(RewardH::AllRewards::UNLIMITEDLIVESFORTIME);
}

void GiftRewardsInfo::ShowAmount(int amount) {
  valueText->setText(fmt::format("{}{}", usePlusHere ? "x" : "", amount));
}

void GiftRewardsInfo::UpdateGift(int type, int rewardAmount, bool useplus) {
  // The fields are stored before the text is set, since ShowsTime and ShowAmount read them.
  usePlusHere = useplus;
  rewardAmountThis = rewardAmount;
  curType = type;
  // A type outside the table keeps the current picture.
  if (type >= 0 && type < countOf(kPictures)) myImage->picture = kPictures[type];
  if (ShowsTime())
    valueText->setText(rewardAmount < kHour ? timeText("minutesCount", rewardAmount) : hoursText(rewardAmount));
  else
    ShowAmount(rewardAmount);
  node().setLocalPosition({0, node().worldPosition().y});
}

// The stored amount stays single, so a second call shows the same value: 25 becomes 50, not 100.
void GiftRewardsInfo::DoubleReward() {
  if (ShowsTime())
    valueText->setText(hoursText(2 * rewardAmountThis));
  else
    ShowAmount(2 * rewardAmountThis);
}

void buildGiftRewardsInfo(Node& node) {
  constexpr float kDrawnAt = 4;
  const theme::RewardTile tile = theme::rewardTile(node, "Tile", "icons/gift", "", {}, 240);
  tile.root.setScale(1 / kDrawnAt);
  // The size shrinks with the drawing, so the node's own bounds match what is seen.
  node.size = tile.root.size / kDrawnAt;
  auto& info = node.add<GiftRewardsInfo>();
  info.myImage = tile.icon;
  info.valueText = tile.amount;
}

}  // namespace tessara
