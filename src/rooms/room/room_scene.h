#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

class Bundle;
class ContentCheck;

// The builder of a room that is built in or in a mounted bundle; none for any other name.
Builder roomSceneBuilder(const std::string& sceneName);
// Whether the bundle holds all that the room needs: its file, sound, and every picture that it names, drawable from
// the bundle or from the built-in pictures. In parts, one for each picture, so that a check can be spread over frames.
ContentCheck roomCheck(const std::string& sceneName);
bool holdsSoundRoom(const Bundle& bundle, const std::string& sceneName);

}  // namespace tessara
