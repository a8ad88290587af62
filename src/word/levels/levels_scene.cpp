/*
 * Puts the level catalogue, the optional downloader and the handler of a level bundle into a
 * scene.
 */
#include "word/levels/levels_scene.h"

#include "engine/io/resources.h"
#include "platform/settings.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/levels/level_bundle_handler.h"
#include "word/levels/levels_downloader.h"

namespace tessara {

void buildLevelCatalogue(Node& root) {
  root.addChild("KivoGameLevelManager").add<KivoGameLevelManager>();
  if (!settings().levelsUrl.empty())
    root.addChild("LevelsDownloader").add<LevelsDownloader>().levelsUrl = settings().resolve(settings().levelsUrl);
}

void buildLevelBundleScene(Node& root) {
  const auto bundle = resources().bundleWith(std::string(kBundleLevels) + "/" + kLevelListFile);
  // A null bundle or one without a list becomes an empty LevelSet, so the handler is added in
  // either case.
  root.addChild("LevelBundleHandler").add<LevelBundleHandler>().levels = LevelSet::ofBundle(bundle);
}

}  // namespace tessara
