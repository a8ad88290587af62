/*
 * Runs one layer of the board, from stored variant to cleared cells. `Setup` places the letters,
 * and routines then open, hide, shuffle, bring forward or reveal the layer over several frames.
 * They share FinishAnimation: touches and reveals wait until it is true, so a routine that lowers
 * it must see it raised again. Opening and shuffling aim the cells at the answer tiles, so
 * MakeAnswers has to set `wordHintLayer` before either.
 */
#include "word/board/word_hexa_container.h"

#include <algorithm>

#include "analytics/analytics_handler.h"
#include "core/effects/effect_manager.h"
#include "core/framework/timer.h"
#include "engine/prelude.h"
#include "word/board/ui_moves.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/board/word_hexa_obj.h"
#include "word/boosters/booster_manager.h"
#include "word/format/board_generator.h"
#include "word/format/board_template.h"
#include "word/game/game_manager_word.h"
#include "word/grid/word_hint_container.h"
#include "word/grid/word_hint_tile.h"
#include "word/grid/word_hint_tile_manager.h"

namespace tessara {
namespace {

constexpr float kCellStagger = 0.02f;
constexpr float kShuffleSecondsPerCell = 0.07f;
constexpr float kChangeOverSeconds = 0.5f;
constexpr float kPreviewAlpha = 0.05f;
constexpr float kPreviewScale = 0.8f;
constexpr float kGreatestZoom = 1.22f;

WordHexaContainerManager& board() { return *WordHexaContainerManager::Instance(); }

}  // namespace

void WordHexaContainer::Reset() {
  // Cleared in place, not replaced, because AddWordHexaLayer hands this same map to the game.
  wordHexasLayer->clear();
  wordHexaObjsInGame.clear();
  VisibleWordHexaObj(false);
  LoadSuccess = FinishAnimation = false;
}

// Takes `data` and `words` by value because a shuffle passes the layer's own members, which are
// reassigned here.
void WordHexaContainer::Setup(std::string data, WordDatas words, int dataIndex) {
  Reset();
  wordDatas = std::move(words);
  dataGrid = std::move(data);
  // When authoring, the layer only keeps its words, from which
  // WordHexaContainerCreateLevelPosition makes the variants.
  if (GameManagerWord::Instance()->makeLevelPosition) return;
  BoardVariant wordHexaCells = variantAt(dataIndex);
  // Found words lose their cells here, so a shuffle brings back only what is left to find. If
  // nothing is left, the layer leaves the level.
  for (const auto& each : wordDatas)
    if (each->completed) std::erase_if(wordHexaCells, [&](const auto& cell) { return cell.keyWord == each->word; });
  if (wordHexaCells.empty())
    board().RemoveWordHexaContainerInLevel(*this);
  else
    SetupWordHexa(wordHexaCells);
}

// A missing or damaged board would end the player's game for good, so the layer then makes its own.
BoardVariant WordHexaContainer::variantAt(int dataIndex) {
  // Reads `dataGrid` afresh on each call, so the second call sees the replacement string. An index
  // past the end gives an empty variant, which goes through the same fault check.
  const auto stored = [&] {
    const auto variants = readStringList(dataGrid);
    return dataIndex < countOf(variants) ? readVariant(variants[dataIndex]) : BoardVariant{};
  };
  BoardVariant variant = stored();
  // Checked against all the layer's words, found ones included, since Setup removes those only
  // afterwards.
  const std::string fault = faultInVariant(variant, wordsOf(wordDatas));
  if (fault.empty()) return variant;
  logWarning("Stored board {} of layer {} is replaced: {}", dataIndex, Layer, fault);
  dataGrid = makeLayerString(wordsOf(wordDatas), rng());
  return stored();
}

void WordHexaContainer::SetupWordHexa(const BoardVariant& wordHexaCells) {
  for (const WordHexaCell& placed : wordHexaCells) {
    const Ref<WordHexaObj>& cell = at(wordHexaObjs, templateIndexOf(placed.x, placed.y));
    cell->setActive(true);
    // The letter stays hidden until the pop-in clip or the shuffle calls ShowText.
    cell->VisibleWord(false);
    (*wordHexasLayer)[placed.keyWord].push_back(cell);
    // The word is already in the map here, so the last argument numbers words from 0: with the
    // cells of DOG listed before those of BIRD, DOG gets 0 and BIRD gets 1.
    cell->Setup(placed.letter, placed.keyWord, countOf(*wordHexasLayer) - 1);
    wordHexaObjsInGame.push_back(cell);
  }
  fitToBoardArea();
  LoadSuccess = true;
  totalCharRemainInLevel = countOf(wordHexaObjsInGame);
  // Reported a moment later, so that Setup has returned before the manager acts on the count.
  Timer::Schedule(*this, kCellStagger, [] { board().CountWordHexaContainerLoadSuccess(); });
}

// Measures the homes, not the cells, so a lifted or shrunken cell does not change the fit. Needs
// at least one cell in the game, or `used` would be empty; Setup calls SetupWordHexa only when
// there are some.
void WordHexaContainer::fitToBoardArea() {
  std::optional<Rect> used;
  for (const auto& cell : wordHexaObjsInGame) {
    const Node& home = *cell->node().parent();
    const Rect box = home.toParent().bounds(home.rect());
    const Rect sofar = used.value_or(box);
    used = {{std::min(sofar.min.x, box.min.x), std::min(sofar.min.y, box.min.y)},
            {std::max(sofar.max.x, box.max.x), std::max(sofar.max.y, box.max.y)}};
  }
  const Vec2 room = cellsRoot->size;
  // For a used area of 1000 by 1000 in a room of 940 by 800, the zoom is 0.8. A centre at (50,
  // -100) then moves the root to (-40, 80), which brings the letters to the middle. A few cells
  // stop growing at 1.22.
  const float zoom = std::min({room.x / used->width(), room.y / used->height(), kGreatestZoom});
  cellsRoot->setScale(zoom);
  cellsRoot->position = -used->centre() * zoom;
}

void WordHexaContainer::AddWordHexaLayer() { GameManagerWord::Instance()->AddWordHexaLayer(wordHexasLayer); }

void WordHexaContainer::VisibleWordHexaObj(bool visible) {
  for (const auto& cell : wordHexaObjs) cell->setActive(visible);
}

void WordHexaContainer::SetTargetMoveWordHexaObj() {
  for (const auto& slot : wordHintLayer->wordHintContainersInGame) {
    const auto found = wordHexasLayer->find(slot->GetWordFull());
    if (found == wordHexasLayer->end()) continue;
    // The nth cell of a word flies to the nth tile of its slot, so cells must be listed in the
    // order of the word's letters. Slots whose word has no cells on the board are skipped.
    for (int i = 0; i < countOf(found->second); ++i) found->second[i]->Target = slot->GetWordHintTile(i);
  }
}

// Must be called once per cell, since each call lowers the count of those remaining.
void WordHexaContainer::RemoveWordHexaFound(WordHexaObj& wordHexaObj) {
  --totalCharRemainInLevel;
  wordHexaObj.isCompleted = true;
  if (!IsCleared()) return;
  // This second fits inside the 1.1 seconds that AnimationNextLayer waits, so the old rows are
  // gone before the new ones show.
  Timer::Schedule(*this, 1, [this] {
    wordHintLayer->VisibleRow(false);
    VisibleWordHexaObj(false);
    setActive(false);
  });
  board().LoadNextWordHexaContainer();
}

void WordHexaContainer::Shuffle() {
  analytics().SetFbMainLevelAlignmentShuffle(1);
  // The cells are about to get other letters, so a path drawn through them would no longer spell
  // what the player chose.
  board().ClearSelectWord();
  // Twelve cells give 0.84 seconds to shrink and as long to return, 1.68 in all.
  const float halfway = countOf(wordHexaObjsInGame) * kShuffleSecondsPerCell;
  DurationLoadShuffleSuccess = 2 * halfway;
  restart(shuffle_, ShuffleSteps(halfway));
}

Routine WordHexaContainer::ShuffleSteps(float halfway) {
  FinishAnimation = false;
  // The shrinking runs beside this routine, which waits by the clock, and is stopped before Setup
  // refills the cells it is working on.
  restart(shufflePass_, AnimationShuffle(false));
  co_await seconds(halfway);
  shufflePass_.stop();
  Setup(dataGrid, wordDatas, rng().range(0, TOTAL_SHUFFLE_GIRD_ONE_LEVEL));
  // The same cell may now carry another word's letter, so its old target is no longer right.
  SetTargetMoveWordHexaObj();
  co_await AnimationShuffle(true);
  FinishAnimation = true;
}

Routine WordHexaContainer::AnimationShuffle(bool loadGirdSuccess) {
  SetTouchable(loadGirdSuccess);
  // Walks a copy, because the routine sleeps between cells and the layer's own list may be cleared
  // meanwhile.
  for (const auto& cell : Cells(wordHexaObjsInGame)) {
    if (!cell->isCompleted) animateScale(cell->node(), loadGirdSuccess ? 1 : 0, 0.2f);
    cell->ShowText();
    co_await seconds(kCellStagger);
  }
}

void WordHexaContainer::presentAnswers() {
  WordHintTileManager::Instance()->FitRows(*wordHintLayer);
  board().TweenRect(wordHintLayer->MaxAnswerSize());
  board().SetHexSizeTextElement(wordHintLayer->HexSize());
}

void WordHexaContainer::MakeAnswers(bool inPlay) {
  wordHintLayer = WordHintTileManager::Instance()->GetWordHintLayer(wordDatas);
  if (inPlay) return presentAnswers();
  // As hiding into the stack leaves them, for the layer's turn to come.
  for (const auto& row : wordHintLayer->rowObjs) row->alpha = 0;
  wordHintLayer->VisibleRow(false);
}

// Cells and rows take separate alphas: a hidden layer stays as a faint preview at 0.05, while its
// answer rows vanish completely.
void WordHexaContainer::fadeWithAnswers(float alpha, float rowsAlpha, float scale) {
  for (const auto& row : wordHintLayer->rowObjs) animateAlpha(*row, rowsAlpha, kChangeOverSeconds);
  animateAlpha(node(), alpha, kChangeOverSeconds);
  animateScale(node(), scale, kChangeOverSeconds);
}

Routine WordHexaContainer::AnimationOpenWordHexaBeginGame(bool hide) {
  if (hide) SetTouchable(false);
  node().position = {};
  co_await endOfFrame();
  co_await seconds(kCellStagger);
  for (const auto& cell : Cells(wordHexaObjsInGame)) {
    cell->setActive(true);
    cell->popIn->replay(WordHexaObj::kPopInClip);
    co_await seconds(kCellStagger);
  }
  SetTargetMoveWordHexaObj();
  // Outlasts the last cell's pop of 0.25 seconds, so touches start when every cell is at full
  // size.
  co_await seconds(0.3);
  FinishAnimation = true;
}

Routine WordHexaContainer::AnimationHideLayer() {
  SetTouchable(false);
  fadeWithAnswers(kPreviewAlpha, 0, kPreviewScale);
  co_await seconds(kChangeOverSeconds);
  // The rows are switched off only after the fade, or they would disappear at once.
  wordHintLayer->VisibleRow(false);
  FinishAnimation = true;
}

Routine WordHexaContainer::AnimationNextLayer() {
  FinishAnimation = false;
  co_await seconds(1.1);  // the cleared layer's letters land, and its rows go
  wordHintLayer->VisibleRow(true);
  presentAnswers();
  fadeWithAnswers(1, 1, board().ScaleContainer);
  co_await seconds(kChangeOverSeconds);
  SetTouchable(true);
  FinishAnimation = true;
}

void WordHexaContainer::QueueReveal(Vec2 position, bool everyWord) {
  // Each reveal waits for the one queued before it, so two quick requests run in turn and the
  // second picks its word after the first has finished.
  const RoutineHandle before = reveal_;
  reveal_ = start(Reveal(before, position, everyWord));
}

Routine WordHexaContainer::Reveal(RoutineHandle before, Vec2 position, bool everyWord) {
  co_await before;
  position += {0.5, 0.5};
  for (bool first = true;; first = false) {
    // The booster bar opens a little before a shuffle has placed its cells; and after a word, once its check is done.
    co_await until([this, first] { return FinishAnimation && (first || GameManagerWord::Instance()->Play); });
    const Cells cells = firstUnfoundWord();
    if (cells.empty()) co_return;
    FinishAnimation = false;  // until the word check has taken the word
    // Read now and locked, since a shuffle would move other letters under the trails.
    BoosterManager::Instance()->VisibleButtonBooster(false);
    board().ClearSelectWord();
    for (int i = 0; i < countOf(cells); ++i) {
      co_await seconds(0.1);
      // For a word of four letters the trails leave at 0.1, 0.2, 0.3 and 0.4 seconds, and only the
      // fourth is marked as the last key.
      sendTrail(position, *cells[i], i + 1 == countOf(cells));
    }
    if (!everyWord) co_return;
    co_await seconds(1.1);
  }
}

// Relies on a word's cells standing together in the list. With DOG found and BIRD next, it skips
// three cells and returns the four of BIRD. An empty result means that all is found, which ends
// the reveal.
Cells WordHexaContainer::firstUnfoundWord() const {
  Cells cells;
  for (const auto& cell : wordHexaObjsInGame) {
    if (cell->isCompleted) continue;
    if (!cells.empty() && cell->GetKeyWord() != cells.front()->GetKeyWord()) break;
    cells.push_back(cell);
  }
  return cells;
}

void WordHexaContainer::sendTrail(Vec2 from, WordHexaObj& cell, bool lastkey) {
  CurveMove& trail = EffectManager::Instance()->RegisterTrail();
  trail.node().setWorldPosition(from);
  // Runs when the trail lands, long after this call has returned, so it holds its own Refs to the
  // trail and cell. The letter counts as selected only from then on.
  const auto arrive = [trail = Ref<CurveMove>(trail), cell = Ref<WordHexaObj>(cell), lastkey] {
    cell->SetSelected(true, false);
    trail->setActive(false);
    GameManagerWord::Instance()->ShowWord(cell.get(), true, lastkey);
  };
  trail.Move(cell.node(), from, {this, arrive});
}

}  // namespace tessara
