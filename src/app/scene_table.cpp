#include "app/scene_table.h"

#include "app/gallery_scene.h"
#include "engine/scene/scenes.h"
#include "word/game/puzzle_scene.h"
#include "word/levels/levels_scene.h"

namespace tessara {

SceneTable makeSceneTable(bool testBuild) {
  SceneTable table;
  table.fixed["Intro"] = [](Node&) {};
  table.fixed["LevelBundle"] = buildLevelBundleScene;
  if (!testBuild) return table;

  table.fixed["Gallery"] = buildGalleryScene;
  table.fixed["LevelAuthoring"] = buildLevelAuthoringScene;

  return table;
}

}  // namespace tessara
