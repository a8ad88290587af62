/*
 * Builds a popup's gift tiles once, at the first call that brings a list, and plays its show and
 * hide animations.
 */
#include "rewards/daily_login/reward_details.h"

#include "engine/prelude.h"
#include "rewards/tiles/gift_details.h"

namespace tessara {

void RewardDetails::ShowRewardDetails(const std::vector<DailyBonusData>* data, bool show) {
  if (data && !createdRewards) CreateTiles(*data);
  // Without tiles there is nothing to animate, so the popup is just switched off.
  if (!createdRewards) return setActive(false);
  if (show) setActive(true);
  myAnimator->play(show ? "ShowDetails" : "HideDetails");
}

void RewardDetails::CreateTiles(const std::vector<DailyBonusData>& data) {
  constexpr float kPitch = 140;
  const float width = kPitch * countOf(data);
  // Three tiles make a width of 420 and stand centred at -140, 0 and 140.
  for (int i = 0; i < countOf(data); ++i) addGiftTile(node(), data[i], {kPitch * (i + 0.5f) - width / 2, 32}, 1.4f);
  node().size = {width + 50, 250};
  createdRewards = true;
}

}  // namespace tessara
