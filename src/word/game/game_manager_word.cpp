/*
 * Runs a word game from the saved record to the win. On creation it drops or restores the saved
 * level. Both Play methods then show the game screen and go through SetUpGame, which fetches the
 * level, cuts it into layers and resets the board, answers and header. currentLevelData is shared
 * by most steps and is null when the catalogue has no level to offer. WinGame ends the round once,
 * until the next SetUpGame.
 */
#include "word/game/game_manager_word.h"

#include "core/framework/popup.h"
#include "core/framework/screen_obj.h"
#include "core/framework/timer.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/io/clock.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "rewards/achievements/achievement_screen_obj.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/boosters/booster_manager.h"
#include "word/game/bonus_words.h"
#include "word/grid/show_word_selected.h"
#include "word/grid/word_hint_tile_manager.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/levels/level_data.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

constexpr const char* kRecordKey = "Data";

KivoGameLevelManager& catalogue() { return *KivoGameLevelManager::Instance; }

}  // namespace

void GameManagerWord::onCreate() {
  SingletonComponent::onCreate();
  // Only a normal level that was left half-way is resumed.
  if (GameConstants::IsChallengeLevel() || catalogue().IsEventLevel() || !GameConstants::middleOfTheGameBool)
    forgetSavedLevel();
  LoadData();
}

// Clears the found words under the level's ID, or under its number when there is no level data. An
// event level leaves the main record alone.
void GameManagerWord::forgetSavedLevel() {
  const auto level = catalogue().WordGameLevelData();
  store().setText(LevelData::FoundWordKey(level ? level->ID : catalogue().WordGameLevelNumber()), "");
  if (!catalogue().IsEventLevel()) store().setText(kRecordKey, "");
}

void GameManagerWord::LoadData() {
  // While positions are being made, the saved record is ignored in favour of the defaults.
  if (const auto saved = DataInGame::FromJson(makeLevelPosition ? "" : store().getText(kRecordKey))) {
    dataInGame = *saved;
    // Strictly greater, so progress that has just reached the target stays full, and only what
    // goes beyond it wraps round.
    if (dataInGame.ProgressEarnReward > COMPLETED_STAGES_EARN_GOLD)
      dataInGame.ProgressEarnReward -= COMPLETED_STAGES_EARN_GOLD;
    // Level counts from 1 and lastLevel from 0: level 5 gives 4, and both 0 and 1 give 0.
    dataInGame.lastLevel = std::max<int>(GameConstants::Level, 1) - 1;
    SetCurrentLevelData();
  } else {
    LoadDataDefault();
  }
  UpdateGold(0, false);
  bonusWords();  // read now, and not under the first release
}

void GameManagerWord::LoadDataDefault() {
  dataInGame = dataDefaultFirstPlayGame;
  dataInGame.SetGiftDate(deviceClock().localNow());
  dataInGame.newLevelDailyChallenge = false;
}

void GameManagerWord::SaveData() {
  // A daily challenge must not overwrite the record of the normal game.
  if (!DailyChallengeMode) store().setText(kRecordKey, dataInGame.ToJson());
}

const Levels& GameManagerWord::GetAllLevel() const { return catalogue().WordGameLevels(); }

const std::vector<PackData>& GameManagerWord::GetPacksData() const { return catalogue().packsData(); }

bool GameManagerWord::AllWordFound() const {
  // Having no level counts as having found everything.
  return !currentLevelData || currentLevelData->foundWordCount >= countOf(currentLevelData->wordsInLevel);
}

// The screen comes first, since a hidden board cannot start laying itself out.
void GameManagerWord::PlayGameSelectedLevel() {
  ScreenObjManager::Instance()->Show("game");
  SetUpGame(false);
}

void GameManagerWord::PlayDailyChallenge() {
  // The flag is consumed here, so the random level is drawn once and kept until the flag is set
  // again.
  if (std::exchange(dataInGame.newLevelDailyChallenge, false))
    dataInGame.levelDaily = rng().range(0, countOf(GetAllLevel()));
  // Saved before SetUpGame turns on DailyChallengeMode, under which SaveData does nothing.
  SaveData();
  ScreenObjManager::Instance()->Show("game");
  SetUpGame(true);
}

void GameManagerWord::SetUpGame(bool dailyChallenge) {
  SetCurrentLevelData();
  // Leaves before any round state changes, so the code below can rely on currentLevelData.
  if (!currentLevelData) {
    if (auto& gui = WordGui::instance) gui->ShowAllLevelsComplete();
    return;
  }
  // Comes before the board's set-up, so that allWordsInLevel already describes the new level by
  // then.
  LoadLayerLevelData();
  textEffectIndex = 0;
  won_ = false;
  Play = true;
  clearSelection();
  dataInGame.wordHintTileShowPosition = 0;
  // Set before the header and SaveData, as both depend on it.
  DailyChallengeMode = dailyChallenge;
  showLevelHeader();
  if (BoosterManager::Exists()) BoosterManager::Instance()->VisibleButtonBooster(false);
  board->SetUp();
  answerGrid->Reset();
  wordStrip->SetUp();
  AchievementScreenObj::SetAchievement(AchievementsType::PLAYED, 1);
  SaveData();
  UpdateWordCountText();
}

// A level already completed starts over with its found words cleared, and an unfinished one gets
// them back. LoadData uses this too, so a saved level is restored before play begins.
void GameManagerWord::SetCurrentLevelData() {
  currentLevelData = catalogue().WordGameLevelData();
  if (!currentLevelData) return;
  currentLevelData->SetUp();
  if (currentLevelData->IsLevelCompleted())
    currentLevelData->ClearDataWhenReplay();
  else
    currentLevelData->LoadFoundWord();
  if (auto& gui = WordGui::instance) gui->levelHint = currentLevelData->levelName;
}

void GameManagerWord::LoadLayerLevelData() {
  allWordsInLevel.clear();
  auto next = currentLevelData->wordsInLevel.begin();
  // The layers keep the level's word order, so their sizes are enough to slice it: layers of 4 and
  // 3 words take entries 0 to 3 and then 4 to 6.
  for (const Words& layer : cutIntoLayers(wordsOf(currentLevelData->wordsInLevel))) {
    allWordsInLevel.emplace_back(next, next + countOf(layer));
    next += countOf(layer);
  }
}

void GameManagerWord::showLevelHeader() {
  if (DailyChallengeMode) return ShowHeaderInfor({"daily challenge", themeText(currentLevelData->levelName)});
  const char* term = GameConstants::IsChallengeLevel() ? "challengeLevel" : "level";
  const std::string title = DontDestroy::instance ? DontDestroy::Translate(term) : "LEVEL";
  ShowHeaderInfor(
      {fmt::format("{} {}", title, catalogue().WordGameLevelNumber()), themeText(currentLevelData->levelName)});
}

void GameManagerWord::ShowHeaderInfor(const std::vector<std::string>& infors) {
  // Slots beyond the given texts are hidden, so a header with fewer parts leaves nothing of the
  // previous one.
  for (int i = 0; i < countOf(textInfors); ++i) {
    const HeaderSlot& slot = textInfors[i];
    if (!slot.frame) continue;
    slot.frame->setActive(i < countOf(infors));
    if (i < countOf(infors)) slot.text->setText(infors[i]);
  }
}

void GameManagerWord::UpdateWordCountText() {
  wordCountText->setText(
      fmt::format("{} / {}", currentLevelData->foundWordCount, currentLevelData->wordsInLevel.size()));
}

void GameManagerWord::WinGame() {
  // Later calls in the same round do nothing, so the achievement and the popup come once.
  // SetUpGame clears the flag.
  if (std::exchange(won_, true)) return;
  Play = false;
  if (auto& gui = WordGui::instance) gui->ActiveEndScreen_func(true);
  Timer::Schedule(*this, 1.2f, [this] {
    // The player may have left during the delay, and then the rest is skipped, the achievement
    // included.
    if (ScreenObjManager::Instance()->CurrentScreenId() != "game") return;
    // One empty text keeps the first slot's frame but blanks it, and hides the others.
    ShowHeaderInfor({""});
    // The ordinary scene leaves this popup out, where it would cover the word screen's own win panel.
    if (auto& popups = PopupManager::instance; popups && popups->GetPopupById("win")) popups->Show("win");
    AchievementScreenObj::SetAchievement(
        DailyChallengeMode ? AchievementsType::WIN_DAILY_GAME : AchievementsType::WIN_GAME, 1);
  });
}

}  // namespace tessara
