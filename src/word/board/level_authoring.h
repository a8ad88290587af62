// The authoring mode: with GameManagerWord::makeLevelPosition on, the board writes position files instead of playing.
#pragma once

#include <filesystem>

#include "engine/fwd.h"

namespace tessara {

// Makes the variants of the layer on its node, one attempt a frame.
class WordHexaContainerCreateLevelPosition : public Component {
 public:
  bool LoadBoardSuccess = false;
  std::string jsonData;  // the finished layer string

  void MakeLevelPosition();

 private:
  std::vector<std::string> gridCellsData;
};

// Writes the finished level's position file, and moves on to the next level until the list ends.
class MakePositionCreateFile : public Component {
 public:
  std::filesystem::path originPath;

  void CreateFileJson();
  static void CreateGameLevelJson(const std::string& jsonFile, const std::filesystem::path& path);

 private:
  void onFirstFrame() override;
};

}  // namespace tessara
