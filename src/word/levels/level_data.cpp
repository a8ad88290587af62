/*
 * Reads a level's words from its files and keeps the player's progress in them, both in memory and
 * in the store. SetUp must run before LoadFoundWord, which checks the stored record against
 * wordsInLevel. The word records are shared, so a change made here is seen by each holder of the
 * same pointer.
 */
#include "word/levels/level_data.h"

#include <algorithm>

#include "core/format/json_array.h"
#include "engine/io/bundle.h"
#include "engine/io/localisation.h"
#include "engine/io/resources.h"
#include "engine/io/store.h"
#include "engine/ui/text.h"
#include "word/format/position_file.h"
#include "word/game/game_manager_word.h"

namespace tessara {

Words wordsOf(const WordDatas& datas) {
  Words words;
  for (const auto& data : datas) words.push_back(data->word);
  return words;
}

void showTheme(Text& label, std::string_view levelName) {
  if (const std::string term = themeTerm(levelName); localisation().hasTerm(term))
    label.setTerm(term);
  else
    label.setText(std::string(levelName));
}

std::string themeText(std::string_view levelName) {
  const std::string& text = localisation().translate(themeTerm(levelName));
  return text.empty() ? std::string(levelName) : text;
}

std::string LevelData::read(const std::string& name) const {
  // A level with a bundle reads from that bundle alone; a file absent there is not looked for in
  // the resources.
  return (bundle_ ? bundle_->read(name) : resources().read(name)).value_or("");
}

std::string LevelData::textAsset() const { return read(path_ + ".txt"); }

std::string LevelData::positionAsset() const { return read(positionFileName(path_)); }

void LevelData::SetUp() {
  // Keeps the existing records on later calls, so progress and pointers handed out earlier stay
  // intact.
  if (!wordsInLevel.empty()) return;
  const WordFile file = readWordFile(textAsset());
  levelName = file.levelName;
  for (const std::string& word : file.words) wordsInLevel.push_back(std::make_shared<WordData>(WordData{word}));
}

const WordData* LevelData::find(const std::string& word) const {
  for (const auto& data : wordsInLevel)
    if (data->word == word) return data.get();
  return nullptr;
}

bool LevelData::ThisWordFound(const std::string& word) const {
  const WordData* data = find(word);
  return data && data->completed;
}

void LevelData::FoundWord(const std::string& word) {
  for (const auto& data : wordsInLevel)
    if (data->word == word) data->completed = true;
  SaveFoundWord();
}

// Writes the whole list in level order, the order LoadFoundWord expects.
void LevelData::SaveFoundWord() const {
  Json records = Json::array();
  for (const auto& data : wordsInLevel)
    records.push_back({{"word", data->word}, {"hintShow", data->hintShow}, {"completed", data->completed}});
  store().setText(FoundWordKey(ID), JsonArray::ToJson(records));
}

void LevelData::LoadFoundWord() {
  foundWordCount = 0;
  // Cleared before any check, so a dropped record leaves the level without progress.
  forgetProgress();
  const std::string text = store().getText(FoundWordKey(ID));
  if (text.empty()) return;
  const Json records = JsonArray::FromJson(text);
  const auto sameWord = [](const Json& record, const auto& data) { return textOf(record, "word") == data->word; };
  // With both ends given, std::equal also compares lengths, so a missing, extra or reordered word
  // rejects the record.
  if (!std::equal(records.begin(), records.end(), wordsInLevel.begin(), wordsInLevel.end(), sameWord))
    return ClearFoundWords();
  for (int i = 0; i < countOf(records); ++i) {
    WordData& data = *wordsInLevel[i];
    // Keeps the count within the word: for "stone" a stored 9 becomes 5 and -1 becomes 0.
    data.hintShow = std::clamp(intOf(records[i], "hintShow"), 0, countOf(data.word));
    data.completed = boolOf(records[i], "completed");
    foundWordCount += data.completed;
  }
}

void LevelData::forgetProgress() {
  // Assigns into the existing record, so shared pointers stay valid while hintShow and completed
  // return to their defaults.
  for (const auto& data : wordsInLevel) *data = {data->word};
}

void LevelData::ClearDataWhenReplay() {
  foundWordCount = 0;
  ClearData();
}

// Leaves foundWordCount as it is; ClearDataWhenReplay resets that as well.
void LevelData::ClearData() {
  forgetProgress();
  SaveFoundWord();
}

void LevelData::ClearFoundWords() const { store().setText(FoundWordKey(ID), ""); }

bool LevelData::IsLevelCompleted() const { return store().getInt(completedKey()) != 0; }

void LevelData::Save() const {
  if (!GameManagerWord::Instance()->DailyChallengeMode) store().setInt(completedKey(), 1);
}

}  // namespace tessara
