#include "rewards/timed/timer_base_reward_handler.h"

#include "core/framework/persistent.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "rewards/timed/room_complete_reward.h"

namespace tessara {
namespace {

const std::string kFile = "data/TimerBaseReward.txt";

}  // namespace

void TimerBaseRewardHandler::onCreate() {
  if (becomePersistentInstance(Instance, *this)) LoadData();
}

void TimerBaseRewardHandler::onPause(bool paused) {
  if (paused) {
    SaveData();
    awayRealtimeSinceStartup = deviceClock().realTime();
  } else if (const auto since = std::exchange(awayRealtimeSinceStartup, {})) {
    AdvanceCountdowns(static_cast<float>(deviceClock().realTime() - *since));
  }
}

TimerBaseRewardSubData TimerBaseRewardHandler::GetTimerBaseRewardData(ETimerRewardType kind,
                                                                      std::string_view id) const {
  for (const TimerBaseRewardData& group : rewardData)
    for (const TimerBaseRewardSubData& entry : group.rewardSubData)
      if (group.timerRewardType == kind && entry.rewardId == id) {
        TimerBaseRewardSubData found = entry;
        if (kind == ETimerRewardType::RoomComplete) takeRoomOverride(found);
        return found;
      }
  return {};
}

void TimerBaseRewardHandler::AddTimerBaseReward(ETimerRewardType kind, const std::string& id) {
  const TimerBaseRewardSubData entry = GetTimerBaseRewardData(kind, id);
  if (entry.rewardId.empty()) return;
  DateTime end = deviceClock().localNow().addSeconds(entry.timeInSecond);
  end.ticks -= end.ticks % TimeSpan::kSecond;
  savedData.push_back({kind, id, end});
  // Now, so that it is committed together with the mark that the room has paid.
  SaveData();
}

void TimerBaseRewardHandler::RemoveTimerBaseReward(ETimerRewardType kind, std::string_view id) {
  const auto found = std::ranges::find_if(
      savedData, [&](const auto& each) { return each.TimerRewardType == kind && each.RewardId == id; });
  if (found == savedData.end()) return;
  savedData.erase(found);
  SaveData();
}

Json TimerBaseRewardHandler::GetSaveDataForCloudSave() {
  SaveData();
  return writePendingRewards(savedData, kTimedRewardCloudKeys);
}

void TimerBaseRewardHandler::SetSaveDataForCloudSave(const Json& cloudNode) {
  if (auto restored = readPendingRewards(cloudNode, kTimedRewardCloudKeys)) savedData = std::move(*restored);
  SaveData();
}

void TimerBaseRewardHandler::SaveData() {
  if (dataLoaded) LocalSaveData();
}

void TimerBaseRewardHandler::LoadData() {
  LocalLoadData();
  dataLoaded = true;
}

bool TimerBaseRewardHandler::DeleteData() {
  const bool existed = store().readStateFile(kFile).has_value();
  store().removeStateFile(kFile);
  return existed;
}

std::string TimerBaseRewardHandler::ConvertToJsonString(const Json& root) {
  std::string ascii;
  for (const std::string& character : charactersOf(writeJson(root))) ascii += character.size() == 1 ? character : "?";
  return ascii;
}

void TimerBaseRewardHandler::LocalSaveData() {
  store().writeStateFile(kFile, ConvertToJsonString(writePendingRewards(savedData, kTimedRewardFileKeys)));
}

void TimerBaseRewardHandler::LocalLoadData() {
  savedData.clear();
  const auto text = store().readStateFile(kFile);
  if (!text) return;
  const Json root = parseJson(*text);
  if (auto stored = readPendingRewards(root, kTimedRewardFileKeys)) {
    savedData = std::move(*stored);
    // What was dropped goes from the file too, so that it is told of once.
    if (savedData.size() != member(root, kTimedRewardFileKeys.list).size()) LocalSaveData();
    return;
  }
  logDebug("Error: {} is damaged and is set aside", kFile);
  setAside(engine().dataFolder() / kFile);
}

}  // namespace tessara
