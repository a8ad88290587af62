/*
 * Owns the list of earned rewards that are still waiting, and keeps it in step with the state file
 * and the cloud record. AddTimerBaseReward and RemoveTimerBaseReward change the list and save at
 * once. HoldWaits compares each known reward with its table entry and restarts a wait that the
 * clock has made too long. Saving is held back until the file has been loaded.
 */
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
  // An object that does not become the instance never loads, so dataLoaded stays false and its
  // SaveData on quitting cannot overwrite the file with an empty list.
  if (becomePersistentInstance(Instance, *this)) LoadData();
}

// The clock may have been set, or the zone changed, while away: the countdowns start again from it.
void TimerBaseRewardHandler::onPause(bool paused) {
  if (!paused) return UpdateButtons();
  SaveData();
}

DateTime TimerBaseRewardHandler::EndOfWait(TimeSpan length) {
  DateTime end = deviceClock().localNow() + length;
  // The saved form has no fractions of a second, so they are cut here and memory matches what a
  // reload gives. Cutting down also keeps the wait from exceeding its length: 10:00:00.7 plus 60
  // seconds ends at 10:01:00.
  end.ticks -= end.ticks % TimeSpan::kSecond;
  return end;
}

void TimerBaseRewardHandler::HoldWaits() {
  bool held = false;
  for (TimerBaseRewardSaveData& pending : savedData) {
    const TimerBaseRewardSubData entry = GetTimerBaseRewardData(pending.TimerRewardType, pending.RewardId);
    // A reward that the table does not know has no length to compare with, so its end is left as
    // it is.
    if (entry.rewardId.empty()) continue;
    pending.fullLength = TimeSpan::fromSeconds(entry.timeInSecond);
    // For a reward of 3600 seconds, an end five hours ahead is replaced by one an hour from now.
    // An end that is already within the length passes unchanged.
    if (heldEnd(pending.EndUtc(), deviceClock().utcNow(), pending.fullLength) == pending.EndUtc()) continue;
    pending.endDateTime = EndOfWait(pending.fullLength);
    // The new end is in the device's present zone, so the zone must be replaced with it or EndUtc
    // would be wrong.
    pending.zone = deviceClock().zone();
    held = true;
  }
  if (held) SaveData();
}

TimerBaseRewardSubData TimerBaseRewardHandler::GetTimerBaseRewardData(ETimerRewardType kind,
                                                                      std::string_view id) const {
  for (const TimerBaseRewardData& group : rewardData)
    for (const TimerBaseRewardSubData& entry : group.rewardSubData)
      if (group.timerRewardType == kind && entry.rewardId == id) {
        // The override is applied to a copy, so the table keeps its own values for the next
        // lookup.
        TimerBaseRewardSubData found = entry;
        if (kind == ETimerRewardType::RoomComplete) takeRoomOverride(found);
        return found;
      }
  return {};
}

void TimerBaseRewardHandler::AddTimerBaseReward(ETimerRewardType kind, const std::string& id) {
  const TimerBaseRewardSubData entry = GetTimerBaseRewardData(kind, id);
  // An id that is not in the table queues nothing.
  if (entry.rewardId.empty()) return;
  const TimeSpan length = TimeSpan::fromSeconds(entry.timeInSecond);
  savedData.push_back({kind, id, EndOfWait(length), deviceClock().zone(), length});
  // Now, so that it is committed together with the mark that the room has paid.
  SaveData();
}

void TimerBaseRewardHandler::RemoveTimerBaseReward(ETimerRewardType kind, std::string_view id) {
  const auto found = std::ranges::find_if(
      savedData, [&](const auto& each) { return each.TimerRewardType == kind && each.RewardId == id; });
  if (found == savedData.end()) return;
  // Takes out the first match only, so a reward queued twice leaves one behind.
  savedData.erase(found);
  SaveData();
}

Json TimerBaseRewardHandler::GetSaveDataForCloudSave() {
  SaveData();
  return writePendingRewards(savedData, kTimedRewardCloudKeys);
}

void TimerBaseRewardHandler::SetSaveDataForCloudSave(const Json& cloudNode) {
  // The cloud list replaces the local one and is not merged with it. A record without a list
  // leaves the local rewards alone.
  if (auto restored = readPendingRewards(cloudNode, kTimedRewardCloudKeys)) savedData = std::move(*restored);
  // Entries fresh from the record carry no full length yet, and their ends may have been set by
  // another device's clock.
  HoldWaits();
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
  // Asked before the removal, after which the answer would be lost.
  const bool existed = store().readStateFile(kFile).has_value();
  store().removeStateFile(kFile);
  return existed;
}

std::string TimerBaseRewardHandler::ConvertToJsonString(const Json& root) {
  std::string ascii;
  // A character of more than one byte becomes a single question mark, so an "é" in an id is stored
  // as "?".
  for (const std::string& character : charactersOf(writeJson(root))) ascii += character.size() == 1 ? character : "?";
  return ascii;
}

void TimerBaseRewardHandler::LocalSaveData() {
  store().writeStateFile(kFile, ConvertToJsonString(writePendingRewards(savedData, kTimedRewardFileKeys)));
}

void TimerBaseRewardHandler::LocalLoadData() {
  savedData.clear();
  const auto text = store().readStateFile(kFile);
  // No file means no rewards yet, which is not treated as damage.
  if (!text) return;
  const Json root = parseJson(*text);
  if (auto stored = readPendingRewards(root, kTimedRewardFileKeys)) {
    // On the first load dataLoaded is still false and SaveData would do nothing, so the rewrite
    // below calls LocalSaveData directly.
    savedData = std::move(*stored);
    // What was dropped goes from the file too, so that it is told of once.
    if (savedData.size() != member(root, kTimedRewardFileKeys.list).size()) LocalSaveData();
    return;
  }
  logDebug("Error: {} is damaged and is set aside", kFile);
  setAside(engine().dataFolder() / kFile);
}

}  // namespace tessara
