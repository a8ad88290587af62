/*
 * Lays out the answers in rows and gives out hints. GetWordHintLayer packs the words, takes a row
 * node for each group and fills it with slots; FitRows then zooms the whole grid to its room.
 * Reset empties the row nodes but keeps them for the next level. Slots are added in the order of
 * the words, so one index serves both the slots and the board's word data.
 */
#include "word/grid/word_hint_tile_manager.h"

#include "core/framework/ui_animation.h"
#include "engine/ui/layout.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/game/game_manager_word.h"
#include "word/grid/word_hint_container.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

constexpr float kGreatestZoom = 1.35f;

// May be called only while the board has a current layer.
const WordDatas& wordsOnBoard() { return WordHexaContainerManager::Instance()->currentWordHexaLayer->GetWordData(); }

}  // namespace

void WordHintLayer::VisibleRow(bool visible) const {
  for (const auto& row : rowObjs) row->setActive(visible);
}

int WordHintLayer::MaxAnswerSize() const {
  int longest = 0;
  for (const auto& slot : wordHintContainersInGame) longest = std::max(longest, slot->TotalWordHintTilesInGame());
  return longest;
}

int WordHintLayer::HexSize() const {
  int letters = 0;
  for (const auto& slot : wordHintContainersInGame) letters += slot->TotalWordHintTilesInGame();
  return letters;
}

std::vector<WordDatas> WordHintTileManager::PackIntoRows(const WordDatas& words) {
  std::vector<WordDatas> rows;
  for (const auto& data : words) {
    // The limit is compared with letters: words of 2, 1 and 4 letters give two rows, the first two
    // together and the third alone. A word over the limit still gets a row to itself.
    if (rows.empty() || letterCount(wordsOf(rows.back())) + countOf(data->word) > GameManagerWord::MAX_WORD_ON_ONE_ROW)
      rows.emplace_back();
    rows.back().push_back(data);
  }
  return rows;
}

std::shared_ptr<WordHintLayer> WordHintTileManager::GetWordHintLayer(const WordDatas& wordsOnLayer) {
  auto layer = wordHintLayers.emplace_back(std::make_shared<WordHintLayer>());
  for (const WordDatas& words : PackIntoRows(wordsOnLayer)) {
    Node& row = takeRow();
    layer->rowObjs.emplace_back(row);
    for (const auto& data : words) {
      auto& slot = row.instantiate("Answer", slotTemplate).require<WordHintContainer>();
      slot.SetUp(*data);
      layer->wordHintContainersInGame.emplace_back(slot);
    }
  }
  return layer;
}

Node& WordHintTileManager::takeRow() {
  // A new row is made only when all the kept ones are in use.
  if (countRowsInLevel == countOf(rowsContainer)) rowsContainer.emplace_back(node().instantiate("Row", rowTemplate));
  Node& row = *rowsContainer[countRowsInLevel++];
  row.alpha = 1;
  row.setActive(true);
  return row;
}

void WordHintTileManager::FitRows(const WordHintLayer& layer) {
  auto& column = node().require<Layout>();
  // Row sizes are read below, so the layout must be up to date first.
  column.rebuild();
  // Starting from 1 keeps the divisions valid for a layer without rows.
  Vec2 needed{1, 1};
  for (const auto& row : layer.rowObjs)
    needed = {std::max(needed.x, row->size.x), needed.y + row->size.y + column.spacing.y};
  // The tightest limit wins. Eight rows 64 high with spacing 12 need 1 + 8 * 76 = 609, so a grid
  // 490 high shrinks to about 0.8; a few short rows stop at 1.35.
  node().setScale(std::min({node().size.x / needed.x, node().size.y / needed.y, kGreatestZoom}));
}

void WordHintTileManager::Reset() {
  countRowsInLevel = 0;
  wordHintLayers.clear();
  currentWordHintLayer = nullptr;
  for (const auto& row : rowsContainer) {
    // Animations are ended before the row is hidden and its slots destroyed.
    UIAnimation::DestroyAllAnimations(*row);
    row->setActive(false);
    row->destroyChildren();
  }
}

bool WordHintTileManager::CanShowHint(int index) const {
  const WordData& data = *at(wordsOnBoard(), index);
  return !data.completed && data.hintShow < countOf(data.word);
}

bool WordHintTileManager::ShowFullWord() const {
  for (int i = 0; i < countOf(wordsOnBoard()); ++i)
    if (CanShowHint(i)) return false;
  // Also true for an empty list, which keeps the search and the modulo in BoosterWordHintTile from
  // running on no words.
  return true;
}

bool WordHintTileManager::BoosterWordHintTile() {
  if (ShowFullWord()) {
    if (auto& gui = WordGui::instance) gui->noMoreHintsNotification->setActive(true);
    return false;
  }
  // The search needs no bound, as ShowFullWord has just shown that some word can still take a
  // hint.
  int index = 0;
  while (!CanShowHint(index)) ++index;
  // The old hintShow is the position of the first letter not yet hinted: at 2, the third tile is
  // shown and the record moves to 3.
  at(currentWordHintLayer->wordHintContainersInGame, index)->ShowHint(wordsOnBoard()[index]->hintShow++);
  GameManagerWord& game = *GameManagerWord::Instance();
  game.currentLevelData->SaveFoundWord();
  // Wraps round after the last word: with five words, index 4 stores 0.
  game.dataInGame.wordHintTileShowPosition = (index + 1) % countOf(wordsOnBoard());
  game.SaveData();
  return true;
}

}  // namespace tessara
