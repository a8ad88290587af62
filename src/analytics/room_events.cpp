// The rooms' events, and the upkeep of the play timers that they and the other events report.
#include "analytics/analytics_handler.h"
#include "analytics/play_timer.h"
#include "engine/base/log.h"

namespace tessara {
namespace {

// LENGTH closes the enum and is no kind itself, so the loop ends before it.
std::vector<std::string> everyStoryKind() {
  std::vector<std::string> names;
  for (int kind = 0; kind < static_cast<int>(EStoryPanelType::LENGTH); ++kind)
    names.push_back(nameOf(static_cast<EStoryPanelType>(kind)));
  return names;
}

// Starts the running timers' next stretch now, which leaves out the time away.
void restampTimers(DateTime now) {
  for (const std::string& kind : everyStoryKind())
    for (const PlayTimer& timer : {PlayTimer::Room(kind), PlayTimer::RoomOnly(kind), PlayTimer::PerLevel(kind)})
      if (timer.Running()) timer.Stamp(now);
  if (const auto timer = PlayTimer::SinceLastLevel(); timer.Running()) timer.Stamp(now);
}

}  // namespace

// Pausing banks what has been counted, and coming back moves the stamps to the present, so the
// time between the two enters no total.
void AnalyticsHandler::ApplicationPauseOrQuit(bool pause) {
  if (pause)
    FoldTimers(TakeCurrentTime());
  else
    restampTimers(TakeCurrentTime());
}

void AnalyticsHandler::FoldTimers(DateTime now) {
  const auto fold = [now](const PlayTimer& timer) {
    if (!timer.Running()) return;
    // The same moment ends one stretch and starts the next, so no whole second is counted twice.
    // Each fold drops its fraction: 90.7 seconds add 90.
    timer.Fold(now);
    timer.Stamp(now);
  };
  for (const std::string& kind : everyStoryKind()) {
    fold(PlayTimer::Room(kind));
    if (wordGameActive) fold(PlayTimer::PerLevel(kind));
  }
  // The rooms' overall timers run for each kind on any screen, but this one counts only while the
  // player is inside, and only for the current kind.
  if (roomActive) fold(PlayTimer::RoomOnly(trail.StoryKind()));
  fold(PlayTimer::SinceLastLevel());
}

// Stamps with currentDateTime as it stands, so the time must have been taken before the call, as
// RecondEventTimeSinceLastLevel does.
void AnalyticsHandler::UpdateEventTimeSinceLastLevel() {
  wordGameActive = false;
  PlayTimer::PerLevel(trail.StoryKind()).Reset(false);
  const PlayTimer timer = PlayTimer::SinceLastLevel();
  timer.Reset(true);
  timer.Stamp(currentDateTime);
}

void AnalyticsHandler::RecondEventTimeSinceLastLevel() {
  TakeCurrentTime();
  UpdateEventTimeSinceLastLevel();
}

void AnalyticsHandler::SetStoryName(Name sceneName) { storyName = ReportedRoom(sceneName); }

// Counts only once the story is completed. The mark then stays until the next room_visit reports
// it and clears it.
void AnalyticsHandler::SetStoryDownloaded(bool downloaded) {
  if (storyCompleted && downloaded) storyReDownloaded = true;
}

void AnalyticsHandler::SetRoomActive(bool active) {
  // A repeated call must change nothing: entering twice would move the stamp and lose the time so
  // far, and leaving twice would fold the same stretch again.
  if (active == roomActive) return;
  const PlayTimer inside = PlayTimer::RoomOnly(trail.StoryKind());
  if (active)
    inside.Stamp(TakeCurrentTime());
  else
    inside.Fold(TakeCurrentTime());
  for (const auto kind : {EStoryPanelType::clients, EStoryPanelType::challenges})
    logDebug("time_spent_room {} {}", nameOf(kind), PlayTimer::RoomOnly(nameOf(kind)).Total().value_or(0));
  roomActive = active;
}

AnalyticsHandler::Parameters AnalyticsHandler::Room() const {
  return {{"room_type", trail.StoryKind()}, {"room_name", storyName}};
}

void AnalyticsHandler::LogFirebaseEvent_RoomVisited() {
  Send("room_visit", Joined({Room(), {Parameter::Flag("is_room_reloaded", storyReDownloaded)}}));
  storyReDownloaded = false;
  const PlayTimer timer = PlayTimer::Room(trail.StoryKind());
  // A visit to a room whose timer already runs leaves the stamp alone, so the count spans all
  // visits from the first until completion.
  if (storyCompleted || timer.Running()) return;
  timer.SetRunning(true);
  timer.Stamp(currentDateTime);
}

void AnalyticsHandler::LogFirebaseEvent_RoomComplete() {
  const DateTime now = TakeCurrentTime();
  const PlayTimer overall = PlayTimer::Room(trail.StoryKind()), inside = PlayTimer::RoomOnly(trail.StoryKind());
  // Both totals are read before the resets below set them to 0. The division drops part minutes:
  // 150 seconds are reported as 2.
  const Parameters minutes = {{"time_spent_mins", overall.Seconds(now) / 60},
                              {"time_spent_room", inside.Seconds(now) / 60}};
  Send("room_complete", Joined({Room(), minutes}));
  overall.Reset(false);
  inside.Reset(false);
  // Set directly and not through SetRoomActive, which would fold the finished stretch into the
  // total just set to 0. A later SetRoomActive(false) then returns at once.
  roomActive = false;
}

void AnalyticsHandler::LogFirebaseEvent_DecorPlaced(Name decorId, Name decorName, int version, bool rewarded,
                                                    int price) {
  const Parameters decor = {{"decor_id", decorId},
                            {"decor_name", decorName},
                            {"decor_version", version},
                            Parameter::Flag("rewarded_decor", rewarded)};
  Send("decor_placed", Joined({decor, Room(), {{"decor_currency", "coins"}, {"decor_price", price}}}));
}

}  // namespace tessara
