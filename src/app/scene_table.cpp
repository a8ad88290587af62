#include "app/scene_table.h"

#include "engine/scene/scenes.h"

namespace tessara {

SceneTable makeSceneTable() {
  SceneTable table;
  return table;
}

}  // namespace tessara
