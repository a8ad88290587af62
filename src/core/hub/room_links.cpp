// What the hub needs to know of the open room.
#include "analytics/analytics_handler.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "rooms/room/game_manager.h"

namespace tessara {
namespace {

// firstRoom is what GetCurrentRoom reports for the whole story, so story 3 gives "Room11"
// whichever of its rooms is open.
struct Story {
  const char* host;
  int firstRoom;
};

const Story* openStory() {
  static constexpr Story kStories[] = {{"Cooper", 1},    {"Eva", 6},     {"Clementine", 11},  {"Alfred", 16},
                                       {"Wolfgang", 22}, {"Rachel", 28}, {"Fredrickson", 34}, {"Sam", 39}};
  // Numbers start at 1, so 3 gives the entry at index 2; 0, for no open room, and anything above 8
  // give null.
  const int number = GameManager::instance ? GameManager::instance->storyNumber : 0;
  return number >= 1 && number <= countOf(kStories) ? &kStories[number - 1] : nullptr;
}

}  // namespace

void DontDestroy::GetCurrentStory() {
  // Outside the known stories the earlier name stays.
  if (const Story* story = openStory()) GameConstants::CurrentStory = story->host;
}

std::string DontDestroy::GetCurrentRoom() {
  // Tested first, as 100 lies outside the table and would give an empty name.
  if (GameManager::instance && GameManager::instance->storyNumber == 100) return "Christmas Event";
  return openStory() ? fmt::format("Room{}", openStory()->firstRoom) : "";
}

void LoadingOverlay::ResumeRoomPlay() {
  if (GameManager::instance && GameManager::instance->LevelComplete != 1) analytics().SetRoomActive(true);
}

}  // namespace tessara
