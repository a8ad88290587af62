#pragma once

namespace tessara {

struct SceneTable;

// Every scene of the game, by the name it is loaded under.
SceneTable makeSceneTable(bool testBuild);

}  // namespace tessara
