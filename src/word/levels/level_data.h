#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "word/format/word_file.h"

namespace tessara {

class Bundle;
class Text;

// One answer. The level, its layers and the board all share the same record.
struct WordData {
  std::string word;
  int hintShow = 0;  // letters revealed by the bulb
  bool completed = false;
};
using WordDatas = std::vector<std::shared_ptr<WordData>>;

Words wordsOf(const WordDatas& datas);

// Shows the theme in the current language. A level that no term names, as one a newer bundle brought, shows its name.
void showTheme(Text& label, std::string_view levelName);
// The theme in the current language, for a text built of several.
std::string themeText(std::string_view levelName);

// One level of the catalogue, with the player's progress in it.
class LevelData {
 public:
  // `path` names its files, without their endings: in the bundle when there is one, otherwise in the resources.
  LevelData(int id, std::string path, std::shared_ptr<const Bundle> bundle = nullptr)
      : ID(id), path_(std::move(path)), bundle_(std::move(bundle)) {}

  const int ID;
  std::string levelName;
  WordDatas wordsInLevel;
  int foundWordCount = 0;

  std::string textAsset() const;
  std::string textAssetName() const { return path_.substr(path_.rfind('/') + 1); }
  std::string positionAsset() const;

  // Reads the word file, the first time only.
  void SetUp();
  bool Holds(const std::string& word) const { return find(word) != nullptr; }
  bool ThisWordFound(const std::string& word) const;
  void FoundWord(const std::string& word);

  static std::string FoundWordKey(int id) { return "LevelData_" + std::to_string(id); }
  void SaveFoundWord() const;
  // A record that is damaged, or is not this level's, is dropped.
  void LoadFoundWord();
  void ClearDataWhenReplay();
  void ClearData();
  void ClearFoundWords() const;

  bool IsLevelCompleted() const;
  // Marks the level completed, unless it was played as the daily challenge.
  void Save() const;

 private:
  std::string read(const std::string& name) const;
  const WordData* find(const std::string& word) const;
  void forgetProgress();
  std::string completedKey() const { return "LevelCompleted_" + std::to_string(ID); }

  std::string path_;
  std::shared_ptr<const Bundle> bundle_;
};
using Levels = std::vector<std::shared_ptr<LevelData>>;

}  // namespace tessara
