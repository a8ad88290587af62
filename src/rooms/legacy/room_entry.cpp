/*
 * Turns a scene name into a room's card and enters that room by the route its card calls for,
 * ignoring unknown names with a warning.
 */
#include "rooms/legacy/room_entry.h"

#include "content/asset_bundle_gui.h"
#include "core/state/game_constants.h"
#include "engine/io/resources.h"
#include "engine/prelude.h"

namespace tessara {

std::optional<StoryCard> findRoom(const std::string& sceneName) {
  // Answered before the catalogue is read, with a card made here that sends it to the downloader.
  if (sceneName == kChristmasRoom) return StoryCard{.sceneName = sceneName, .storyNumber = 100, .builtIn = false};
  for (const StoryCard& room : readStoryCatalogue(resources().require(kStoryCatalogueResource)))
    if (room.sceneName == sceneName) return room;
  return std::nullopt;
}

void enterRoom(const std::string& sceneName) {
  const auto room = findRoom(sceneName);
  if (!room) return logWarning("\"{}\" is not a room", sceneName);
  if (room->builtIn) {
    scenes().load(sceneName);
  } else if (auto& downloader = AssetBundleGUI::instance) {
    // Both the flag and the selection are set before StartRoom. With no downloader, nothing
    // happens.
    GameConstants::visitingAssetBundleRoom = true;
    downloader->SelectRoomToDownload(sceneName);
    downloader->StartRoom();
  }
}

}  // namespace tessara
