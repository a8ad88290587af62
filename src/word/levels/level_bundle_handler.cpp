/*
 * Passes its level lists to the catalogue on creation, if there is one, and destroys its node five
 * seconds later.
 */
#include "word/levels/level_bundle_handler.h"

#include "word/levels/kivo_game_level_manager.h"

namespace tessara {

void LevelBundleHandler::onCreate() {
  node().makePersistent();
  if (auto& catalogue = KivoGameLevelManager::Instance) catalogue->TakeLevels(std::move(levels));
  after(5, [this] { node().destroy(); });
}

}  // namespace tessara
