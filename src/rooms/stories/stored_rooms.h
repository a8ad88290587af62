#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/format/story_catalogue.h"

// The rooms that a stored scene name may hold. A save or a cloud record can hold any text there, and a name that is
// not a room's would leave Play with nothing to enter.
namespace tessara {

// The rooms of the story list in the order in which a player meets them: a new install meets the second one first.
std::vector<std::string> storyRooms(const std::vector<StoryCard>& catalogue, bool secondFirst);
// The room that the progress leads to: the first that is not completed, or the last when all of them are.
std::string roomOfProgress(const std::vector<std::string>& rooms,
                           const std::function<bool(const std::string&)>& completed);

// Of this game, by its catalogue, its install and its completed stories.
const std::vector<StoryCard>& storyCatalogue();
std::string roomOfProgress();
bool isStoryRoom(std::string_view name);

// `name` when `accepts` takes it; otherwise the room of the progress, which then replaces it under `key`, and is
// logged if the key held something.
std::string storedRoomOr(std::string_view key, std::string name, bool (*accepts)(std::string_view));

}  // namespace tessara
