/*
 * Gathers board variants for each layer and writes a level's finished layers to its position file.
 * Each layer collects variants until it has TOTAL_SHUFFLE_GIRD_ONE_LEVEL, then reports to the
 * manager. `CreateFileJson` reads every generator's `jsonData`, so it must run after all of them
 * have reported.
 */
#include "word/board/level_authoring.h"

#include "core/state/game_constants.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/prelude.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/format/board_generator.h"
#include "word/game/game_manager_word.h"

namespace tessara {

void WordHexaContainerCreateLevelPosition::MakeLevelPosition() {
  // A failed attempt adds nothing, so it takes a further call to try again.
  const auto variant = attemptVariant(wordsOf(node().require<WordHexaContainer>().GetWordData()), rng());
  if (!variant) return;
  gridCellsData.push_back(writeVariant(*variant));
  if (countOf(gridCellsData) < TOTAL_SHUFFLE_GIRD_ONE_LEVEL) return;
  jsonData = writeStringList(gridCellsData);
  LoadBoardSuccess = true;
  WordHexaContainerManager::Instance()->CountWordHexaContainerLoadSuccess();
}

void MakePositionCreateFile::onFirstFrame() {
  originPath = engine().dataFolder() / "DunmarraWordHexaAssets/Resources/LevelPosition";
}

void MakePositionCreateFile::CreateFileJson() {
  logDebug("Create Level Position Success");
  std::vector<std::string> layers;
  for (const auto& generator : node().require<WordHexaContainerManager>().GetWordHexasMakeLevelPosition())
    layers.push_back(generator->jsonData);
  GameManagerWord& game = *GameManagerWord::Instance();
  CreateGameLevelJson(writeStringList(layers), originPath / positionFileName(game.currentLevelData->textAssetName()));
  logDebug("Create File Json Position Success");

  // With three levels, 1 and 2 move on and 3 ends the run.
  if (GameConstants::Level >= countOf(game.GetAllLevel())) return;
  GameConstants::Level += 1;
  ++game.dataInGame.lastLevel;
  game.PlayGameLastLevel();
}

void MakePositionCreateFile::CreateGameLevelJson(const std::string& jsonFile, const std::filesystem::path& path) {
  // The throw also keeps CreateFileJson from moving on past a level whose file was not written.
  if (!writeFile(path, jsonFile)) throw std::runtime_error(path.string() + " cannot be written");
}

}  // namespace tessara
