#include "cloud/record/player_cloud_data.h"

#include "cloud/record/record_table.h"
#include "core/state/game_constants.h"

namespace tessara {
namespace {

// Lists that are read alongside another, and so take its length.
constexpr std::pair<const char*, const char*> kPairedLists[] = {
    {"option", "unlocked"}, {"eligible", "unlocked"}, {"dailyRewardCount", "dailyRewardType"}};

}  // namespace

PlayerCloudData GetPlayerCloudData() {
  PlayerCloudData record;
  record.values = captureFields(recordTable());
  return record;
}

std::optional<PlayerCloudData> PlayerCloudData::FromJson(const Json& root) {
  if (!member(root, "level").is_number() || !member(root, "gc_37").is_number()) return std::nullopt;
  auto read = readFields(recordTable(), root);
  if (!read) return std::nullopt;
  PlayerCloudData record;
  Json& values = record.values = std::move(*read);
  for (const auto& [list, leader] : kPairedLists)
    values[list].get_ref<Json::array_t&>().resize(values[leader].size(), 0);
  if (values["NoAdsPurchased"] == 1) values["PayerUserType"] = 1;
  return record;
}

void SetPlayerCloudData(const PlayerCloudData& record) {
  restoreFields(recordTable(), record.ToJson());
  // The found words of a level in progress do not travel, and this device's belong to another level.
  GameConstants::MiddleOfGame = 0;
  GameConstants::middleOfTheGameBool = false;
}

int PlayerCloudData::ServerPanelStoryCount() const {
  const int highest = std::max(intOf(values, "lastRoomComplete"), 0), first = intOf(values, "v_271_s1_2");
  // Every room up to the highest is restored complete, and then room 1 as its own flag says, where the record has it.
  const bool firstComplete = first == -1 ? highest >= 1 : first == 1;
  return std::max(highest - 1, 0) + (firstComplete ? 1 : 0);
}

}  // namespace tessara
