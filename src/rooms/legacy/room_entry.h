#pragma once

#include <optional>
#include <string>

#include "rooms/format/room_file.h"
#include "rooms/format/story_catalogue.h"

// How the older screens enter a room. The name comes from the save, so one that is not a room's is refused.
namespace tessara {

std::optional<StoryCard> findRoom(const std::string& sceneName);
// Loads a built-in room, and hands any other to the downloader.
void enterRoom(const std::string& sceneName);

}  // namespace tessara
