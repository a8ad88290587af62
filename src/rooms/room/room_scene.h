#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

class Bundle;

// The builder of a room that is built in or in a mounted bundle; none for any other name.
Builder roomSceneBuilder(const std::string& sceneName);
// For accepting a download: the bundle has this room's file, and the file is sound.
bool holdsSoundRoom(const Bundle& bundle, const std::string& sceneName);

}  // namespace tessara
