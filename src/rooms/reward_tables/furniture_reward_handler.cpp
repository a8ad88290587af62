/*
 * Keeps the table of furniture that carries a bonus, and passes a bonus on through GameConstants.
 * The table is parsed from localData and then patched from the stored override text.
 * IsRewardFurniture writes the bonus it finds into GameConstants, and ShowReward reads it back
 * from there to fill the panel, so the lookup has to come first.
 */
#include "rooms/reward_tables/furniture_reward_handler.h"

#include "analytics/analytics_handler.h"
#include "core/state/game_constants.h"
#include "engine/base/log.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "rooms/reward_tables/room_rewards_manager.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"

namespace tessara {

void FurnitureRewardHandler::onCreate() {
  if (!instance) instance = this;
  ProcessJsonData(localData);
  // A gift of no kind, left unclaimed, is paid in coins.
  if (GameConstants::FurnitureRewardUnclaimed == 0)
    GameConstants::FurnitureRewardUnclaimed = static_cast<int>(ERewardType::Coins);
}

void FurnitureRewardHandler::ProcessJsonData(std::string_view text) {
  const Json root = parseJson(text);
  furnitureRewards.clear();
  for (const Json& row : arrayOf(root, "furniture_rewards"))
    furnitureRewards.push_back({intOf(row, "story"), textOf(row, "name"),
                                RoomRewardsManager::GetRewardType(textOf(row, "type")), intOf(row, "amount")});
  UpdateForABTest();
}

void FurnitureRewardHandler::UpdateForABTest() {
  const Json root = parseJson(RoomRewardsManager::ABStoryRewards.get());
  for (const Json& entry : arrayOf(root, "furniture"))
    for (RewardInfo& bonus : furnitureRewards) {
      // An entry applies to every piece with its story index, and of two entries for one story the
      // later wins.
      if (bonus.storyIndex != intOf(entry, "s")) continue;
      bonus.rewardAmount = intOf(entry, "a");
      bonus.rewardType = RoomRewardsManager::GetRewardType(textOf(entry, "t"));
    }
}

const RewardInfo* FurnitureRewardHandler::BonusOf(std::string_view furnitureName) const {
  const bool onboarding =
      GameManager::instance && GameManager::instance->storyNumber == 2 && analytics()._version_2_7_1;
  // Story 2 has no bonuses while the analytics flag is set. An empty name is turned away before it
  // could match a row without a name.
  if (onboarding || furnitureName.empty()) return nullptr;
  const auto found = std::ranges::find(furnitureRewards, furnitureName, &RewardInfo::furnitureName);
  // Points into furnitureRewards, so it holds only until the table is parsed again.
  return found == furnitureRewards.end() ? nullptr : &*found;
}

bool FurnitureRewardHandler::IsRewardFurniture(std::string_view furnitureName) {
  const RewardInfo* bonus = BonusOf(furnitureName);
  if (!bonus) return false;
  GameConstants::FurnitureRewardAvailable = 1;
  GameConstants::FurnitureRewardAvailableType = static_cast<int>(bonus->rewardType);
  GameConstants::FurnitureRewardAvailableCount = bonus->rewardAmount;
  return true;
}

void FurnitureRewardHandler::ShowReward() {
  // The flag stays at 1 here. The panel's ClaimReward sets it back to 0, so until then another
  // call shows the same bonus.
  if (GameConstants::FurnitureRewardAvailable != 1) return logDebug("No reward available to claim");
  UIManager::instance->ShowFurnitureReward(true);
  UIManager::instance->furnitureRewardUI->ShowReward(
      static_cast<ERewardType>(GameConstants::FurnitureRewardAvailableType.get()),
      GameConstants::FurnitureRewardAvailableCount);
}

}  // namespace tessara
