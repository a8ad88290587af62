#pragma once

#include "core/framework/singleton_component.h"
#include "engine/fwd.h"
#include "word/board/word_hexa_container.h"
#include "word/format/level_list.h"
#include "word/game/data_in_game.h"

namespace tessara {

class ShowWordSelected;
class WordHexaContainerManager;
class WordHintTileManager;

// The controller of one word level: sets it up, checks the selected word, keeps the saved record and reports the win.
class GameManagerWord : public SingletonComponent<GameManagerWord> {
 public:
  static constexpr int MAX_LEVEL_IN_PACK = 100000;
  static constexpr int MAX_WORD_ON_ONE_ROW = 3;
  static constexpr float SIZE_WORD_HINT_TILE = 60;
  static constexpr int COMPLETED_STAGES_EARN_GOLD = 10;
  static constexpr int GOLD_REWARD_DAILY_CHALLENGE = 60;

  // A header text, and the node that is hidden when there is nothing to say.
  struct HeaderSlot {
    Ref<Node> frame;
    Ref<Text> text;
  };

  HeaderSlot textInfors[2];  // the level's number, and its name
  Ref<Text> wordCountText;
  Ref<Text> goldText;
  Ref<Node> goldContainer;
  Ref<Node> goldIconPoint;
  std::vector<Ref<Node>> objsNotShowOnMenu;
  // Held directly, since a level is also set up while they are hidden.
  Ref<WordHexaContainerManager> board;
  Ref<WordHintTileManager> answerGrid;
  Ref<ShowWordSelected> wordStrip;
  DataInGame dataDefaultFirstPlayGame;
  std::vector<int> rewardDailyGifts;
  bool makeLevelPosition = false;

  DataInGame dataInGame;
  std::shared_ptr<LevelData> currentLevelData;  // null when the catalogue has no such level
  bool DailyChallengeMode = false;
  bool Play = false;
  bool FingerDown = false;

  const std::vector<WordDatas>& GetAllWordsInLevel() const { return allWordsInLevel; }
  const Levels& GetAllLevel() const;
  const std::vector<PackData>& GetPacksData() const;
  const std::string& GetSelectedWord() const { return selectedWord; }
  bool AllWordFound() const;

  // The level (game_manager_word.cpp). Whichever way it is asked for, it is the catalogue's current one.
  void PlayGameLastLevel() { SetUpGame(false); }
  void PlayGameSelectedLevel();
  void PlayDailyChallenge();
  void SetUpGame(bool dailyChallenge);
  void SaveData();
  void WinGame();
  void ShowHeaderInfor(const std::vector<std::string>& infors);
  void UpdateWordCountText();

  // The word check (word_check.cpp).
  void AddWordHexaLayer(std::shared_ptr<const CellsByWord> cells) { wordsHexaLayer = std::move(cells); }
  // Adds the cell while the finger is down or for a booster; checks the word on release or on a booster's last cell.
  bool ShowWord(WordHexaObj* wordHexa, bool useBooster, bool lastkey);
  void RemoveWord(WordHexaObj& wordHexa);
  void SelectedWrongWord();
  bool IsWordInLevel() const;
  static bool IsExtraWord(const std::string& word);
  void ExtraWordCheat();
  static void ListInDictionary(const std::string& word);
  static void EnableDictionary();

  // The menu screens' coin counter (gold_counter.cpp).
  void UpdateGold(int value, bool useSound);
  void GoldMoveEffectUpdateGold(int value) { UpdateGold(value, true); }
  Routine EarnRewardGold(int total, Vec2 position);
  bool CanBuy(int value);
  void OnEventEarnFreeGold() {}
  // Swells to this scale and settles back.
  static Routine ScaleAnimation(Ref<Node> rect, float scale);

 private:
  void onCreate() override;
  void forgetSavedLevel();
  void LoadData();
  void LoadDataDefault();
  void SetCurrentLevelData();
  void LoadLayerLevelData();
  void showLevelHeader();

  void checkReleasedWord();
  void acceptWord(bool useBooster);
  bool retargetBorrowedCells();
  void sendWordToAnswers(bool retargeted);
  void acceptExtraWord();
  void collectExtraWord();
  void clearSelection();

  std::string selectedWord;
  Cells wordsHexaSelected;
  std::shared_ptr<const CellsByWord> wordsHexaLayer;
  std::vector<WordDatas> allWordsInLevel;
  int textEffectIndex = 0;
  bool won_ = false;
};

}  // namespace tessara
