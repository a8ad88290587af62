/*
 * Keeps the surcharges in a list in memory and mirrors it as JSON in levelEndRewardJson.
 * AddOnFurnitureCost appends a surcharge without a name, AddFurniture gives it to a piece,
 * GetAddOnCost reads it, and RemoveFurniture drops it. The methods that change the list this way
 * end in UpdateJsonFile, so that onCreate can load the same list again.
 */
#include "rewards/surcharge/level_end_rewards_manager.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace tessara {
namespace {

constexpr const char* kListKey = "rewarded_furniture";

}  // namespace

void LevelEndRewardsManager::onCreate() {
  if (!instance) instance = this;
  ProcessJsonData(levelEndRewardJson.get());
}

void LevelEndRewardsManager::ProcessJsonData(std::string_view text) {
  // Stripping the backslashes undoes the escaping done by UpdateJsonFile, and text saved without
  // escapes passes unchanged.
  const Json root = parseJson(replaceAll(text, "\\", ""));
  rewardedFurniture.clear();
  for (const Json& entry : arrayOf(root, kListKey))
    rewardedFurniture.push_back({intOf(entry, "index"), textOf(entry, "name"), intOf(entry, "cost")});
}

void LevelEndRewardsManager::UpdateJsonFile() const {
  Json list = Json::array();
  for (const FurnitureCostInfo& each : rewardedFurniture)
    list.push_back({{"name", each.furnitureName}, {"cost", each.addOnCost}, {"index", each.index}});
  // Saved games and cloud records hold this text with its quotes escaped.
  levelEndRewardJson = list.empty() ? "" : replaceAll(writeJson({{kListKey, list}}), "\"", "\\\"");
}

auto LevelEndRewardsManager::Find(int story, const std::string& name) const
    -> std::vector<FurnitureCostInfo>::const_iterator {
  return std::ranges::find_if(rewardedFurniture,
                              [&](const auto& each) { return each.index == story && each.furnitureName == name; });
}

void LevelEndRewardsManager::AddOnFurnitureCost(int cost) {
  rewardedFurniture.push_back({.addOnCost = cost});
  UpdateJsonFile();
}

// Entries are matched by story and name, so a piece that registers again takes no second
// surcharge. With 50 and 30 waiting, the first new piece gets 50, the next 30, and a third is
// listed at 0.
void LevelEndRewardsManager::AddFurniture(int story, const std::string& name) {
  if (Find(story, name) == rewardedFurniture.end()) {
    const auto waiting = std::ranges::find(rewardedFurniture, "", &FurnitureCostInfo::furnitureName);
    FurnitureCostInfo& entry = waiting != rewardedFurniture.end() ? *waiting : rewardedFurniture.emplace_back();
    entry.index = story;
    entry.furnitureName = name;
  }
  UpdateJsonFile();
}

// An unlisted piece has a surcharge of 0.
int LevelEndRewardsManager::GetAddOnCost(int story, const std::string& name) const {
  const auto entry = Find(story, name);
  return entry == rewardedFurniture.end() ? 0 : entry->addOnCost;
}

void LevelEndRewardsManager::RemoveFurniture(int story, const std::string& name) {
  const auto entry = Find(story, name);
  if (entry == rewardedFurniture.end()) return;
  rewardedFurniture.erase(entry);
  UpdateJsonFile();
}

}  // namespace tessara
