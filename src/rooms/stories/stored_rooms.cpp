/*
 * Finds the room that a player's progress leads to, and puts it in place of a stored scene name
 * that is not accepted. The catalogue is read on first use and kept; its names, in playing order,
 * are matched against the completed stories.
 */
#include "rooms/stories/stored_rooms.h"

#include <algorithm>
#include <optional>

#include "analytics/analytics_handler.h"
#include "core/state/game_constants.h"
#include "engine/base/log.h"
#include "engine/io/resources.h"
#include "engine/io/store.h"
#include "engine/prelude.h"

namespace tessara {
namespace {

std::optional<std::vector<StoryCard>> catalogue;
const ResetAtLaunch statics{catalogue};

}  // namespace

std::vector<std::string> storyRooms(const std::vector<StoryCard>& cards, bool secondFirst) {
  std::vector<std::string> rooms;
  for (const StoryCard& card : cards) rooms.push_back(card.sceneName);
  // {A, B, C} becomes {B, A, C}; a list of one has nothing to swap.
  if (secondFirst && rooms.size() > 1) std::swap(rooms[0], rooms[1]);
  return rooms;
}

std::string roomOfProgress(const std::vector<std::string>& rooms,
                           const std::function<bool(const std::string&)>& completed) {
  // An empty list has no last room to return, so the setting's own fallback is used.
  if (rooms.empty()) return std::string(GameConstants::ActiveStorySceneName.fallback());
  const auto open = std::ranges::find_if_not(rooms, completed);
  return open == rooms.end() ? rooms.back() : *open;
}

const std::vector<StoryCard>& storyCatalogue() {
  if (!catalogue) catalogue = readStoryCatalogue(resources().require(kStoryCatalogueResource));
  return *catalogue;
}

std::string roomOfProgress() {
  return roomOfProgress(storyRooms(storyCatalogue(), AnalyticsHandler::StoredVariant()),
                        GameConstants::IsStoryCompleted);
}

bool isStoryRoom(std::string_view name) {
  return std::ranges::any_of(storyCatalogue(), [&](const StoryCard& card) { return card.sceneName == name; });
}

std::string storedRoomOr(std::string_view key, std::string name, bool (*accepts)(std::string_view)) {
  if (accepts(name)) return name;
  std::string room = roomOfProgress();
  // Has to be asked before the new name is stored, since after that the key would hold something
  // in every case.
  if (store().has(key)) logWarning("The stored {} \"{}\" is not a room; {} is taken in its place", key, name, room);
  store().setText(key, room);
  return room;
}

}  // namespace tessara
