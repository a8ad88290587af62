/*
 * Fetches the level bundle by version, hands it to KivoGameLevelManager, and then looks for a
 * newer version while no game is being played. Download and UpdateLevels call each other in turn,
 * and the round ends once the current version equals the latest one.
 */
#include "word/levels/levels_downloader.h"

#include "core/framework/persistent.h"
#include "core/state/game_constants.h"
#include "engine/io/bundle_cache.h"
#include "word/levels/kivo_game_level_manager.h"

namespace tessara {

void LevelsDownloader::onCreate() { becomePersistentInstance(instance, *this); }

Routine LevelsDownloader::Begin() {
  co_await seconds(1);
  const int version = GameConstants::CurrentLevelBundleVersion;
  const bool levelsLeft = GameConstants::maxNumberOfMatch3Levels >= GameConstants::Level;
  const bool cached = bundleCache().isCached(levelsUrl, std::to_string(version));
  // Only a player who is mid-game, has levels left and has no cached copy goes without this first
  // download.
  if (!levelsLeft || cached || !GameConstants::middleOfTheGameBool) StartDownload(version, false);
}

void LevelsDownloader::StartDownload(int bundleVersion, bool updateVersion) {
  downloadedForTheSession = true;
  restart(download_, Download(bundleVersion, updateVersion));
}

Routine LevelsDownloader::Download(int bundleVersion, bool updateVersion) {
  downloadDone = false;
  UnloadBundle();
  BundleRequest request = bundleCache().request(
      {.address = levelsUrl, .version = std::to_string(bundleVersion), .accept = ContentCheck(playableLevelParts)});
  co_await until([&request] { return request.done(); });
  downloadDone = true;
  bundle_ = request.bundle();
  if (!bundle_) {
    co_await nextFrame();
  } else if (!updateVersion || !GameConstants::middleOfTheGameBool) {
    // The new version is recorded only once its bundle has arrived, so a failed download leaves
    // the old number in place.
    if (updateVersion) GameConstants::CurrentLevelBundleVersion = GameConstants::LevelBundleVersion;
    KivoGameLevelManager::Instance->OpenBundle(bundle_);
  }
  if (!GameConstants::middleOfTheGameBool) after(1, [this] { UpdateLevels(); });
}

void LevelsDownloader::UpdateLevels() {
  UnloadBundle();
  if (GameConstants::LevelBundleVersion != GameConstants::CurrentLevelBundleVersion)
    StartDownload(GameConstants::LevelBundleVersion, true);
}

}  // namespace tessara
