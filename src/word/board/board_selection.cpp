// The board's touches: the path of cells under the finger, and its release.
#include <algorithm>

#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "core/effects/effect_manager.h"
#include "core/state/game_constants.h"
#include "engine/base/saturating.h"
#include "engine/prelude.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/board/word_hexa_obj.h"
#include "word/game/game_manager_word.h"

namespace tessara {
namespace {

// The search in `nearestCell` starts from this distance, so a cell this far away or farther never
// replaces the current choice.
constexpr float kReach = 99;  // world units
constexpr const char* kGuidedWords[] = {"DOG", "BIRD"};

GameManagerWord& game() { return *GameManagerWord::Instance(); }

// A selected cell is lifted and a found one has flown; its home stays where the player sees the grid.
Vec2 homeOf(const WordHexaObj& cell) { return cell.node().parent()->worldPosition(); }

}  // namespace

// The layer's routines keep FinishAnimation false while its cells are being replaced or revealed,
// which closes the board to the finger.
bool WordHexaContainerManager::TakesTouches() const {
  return game().Play && currentWordHexaLayer && currentWordHexaLayer->FinishAnimation;
}

void WordHexaContainerManager::OnPointerDown(Vec2 place) {
  // A release that fell while play was closed has left its path behind.
  if (TakesTouches()) ClearSelectWord();
  // OnDrag tests TakesTouches again, so a press on a closed board selects nothing.
  OnDrag(place);
}

void WordHexaContainerManager::OnDrag(Vec2 place) {
  if (!TakesTouches()) return;
  // Set on drags as well as presses, so a finger that went down on a closed board starts selecting
  // once the board opens.
  game().FingerDown = true;
  SelectWordHexa(viewport().screenToWorld(place));
}

void WordHexaContainerManager::OnPointerUp() {
  if (!TakesTouches()) return;
  // Each accepted release counts as an attempt, even with an empty path; the saturating sum stops
  // at the limit instead of wrapping.
  analytics().SetFbMainLevelTotalAttempts(saturatingAdd(analytics().FbMainLevelTotalAttempts(), 1));
  checkSelection();
}

void WordHexaContainerManager::onPause(bool paused) {
  // On return from a pause, a path still marked as under the finger is judged as if released, but
  // is not counted as an attempt.
  if (!paused && game().Play && game().FingerDown) checkSelection();
}

void WordHexaContainerManager::checkSelection() {
  game().FingerDown = false;
  // The path is emptied while its cells stay selected and their letters stay with the game, which
  // still has the word to check. ClearSelectWord is the one that undoes both.
  wordHexaSelectedContainer.clear();
  EffectManager::Instance()->HideAllArrowDirection();
  game().ShowWord(nullptr, false, true);
}

void WordHexaContainerManager::ClearSelectWord() {
  game().FingerDown = false;
  // The exchange empties the path before the loop, so code reached from RemoveWord finds no
  // half-cleared path.
  for (const auto& cell : std::exchange(wordHexaSelectedContainer, {})) {
    cell->SetSelected(false, false);
    game().RemoveWord(*cell);
  }
  EffectManager::Instance()->HideAllArrowDirection();
}

WordHexaObj& WordHexaContainerManager::nearestCell(Vec2 worldPlace) const {
  const Cells& cells = currentWordHexaLayer->GetWordHexaObjsInGame();
  WordHexaObj* nearest = at(cells, 0).get();
  float best = kReach;
  for (const auto& cell : cells)
    if (const float away = distance(homeOf(*cell), worldPlace); away < best) {
      best = away;
      nearest = cell.get();
    }
  return *nearest;
}

// On normal level 1, while DOG is in the level and unfound, only its cells can be selected; then
// the same goes for BIRD. Once both are found, or if the level holds neither, nothing is
// forbidden.
bool WordHexaContainerManager::guideForbids(const WordHexaObj& cell) const {
  if (!GameConstants::IsNormalLevel() || gameLevel != 1) return false;
  const LevelData& level = *game().currentLevelData;
  for (const char* word : kGuidedWords)
    if (level.Holds(word) && !level.ThisWordFound(word)) return cell.GetFullWord() != word;
  return false;
}

void WordHexaContainerManager::SelectWordHexa(Vec2 worldPlace) {
  WordHexaObj& cell = nearestCell(worldPlace);
  if (guideForbids(cell) || game().currentLevelData->ThisWordFound(cell.GetFullWord())) return;
  const Cells& path = wordHexaSelectedContainer;
  const auto place = std::find(path.begin(), path.end(), Ref<WordHexaObj>(cell));
  if (place == path.end())
    extendPath(cell);
  else if (path.end() - place == 2)
    stepBack();
}

void WordHexaContainerManager::extendPath(WordHexaObj& cell) {
  Cells& path = wordHexaSelectedContainer;
  if (!path.empty()) {
    if (!path.back()->CanConnect(cell)) return;
    path.back()->ShowArrowDirection((homeOf(cell) - homeOf(*path.back())).normalized());
  }
  cell.SetSelected(true, false);
  // Read before the cell is added, so the first letter plays sound 0.
  AudioManager::PlayAlphabetSelection(countOf(path));
  path.emplace_back(cell);
  game().ShowWord(&cell, false, true);
}

// Needs at least two cells in the path, which SelectWordHexa has checked: after the pop, the new
// last cell still has to hide the arrow that pointed at the removed one.
void WordHexaContainerManager::stepBack() {
  Cells& path = wordHexaSelectedContainer;
  path.back()->SetSelected(false, false);
  game().RemoveWord(*path.back());
  path.pop_back();
  path.back()->HideArrow();
  AudioManager::PlayAlphabetSelection(countOf(path));
}

void BoardTouchArea::onPointerDown(Vec2 place) { board().OnPointerDown(place); }

void BoardTouchArea::onDrag(Vec2, Vec2) { followFinger(); }

void BoardTouchArea::onPointerUp(Vec2) {
  // The points crossed since the last drag are added first, or a quick release would judge the
  // word without its last letters.
  if (game().FingerDown && input().released()) followFinger();
  board().OnPointerUp();
}

// A quick finger crosses several cells in one frame.
void BoardTouchArea::followFinger() {
  for (Vec2 place : input().path()) board().OnDrag(place);
}

}  // namespace tessara
