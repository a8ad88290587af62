#include "app/scene_table.h"

#include "engine/scene/scenes.h"

namespace tessara {

SceneTable makeSceneTable(bool testBuild) {
  SceneTable table;
  table.fixed["Intro"] = [](Node&) {};
  if (!testBuild) return table;

  return table;
}

}  // namespace tessara
