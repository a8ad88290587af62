/*
 * Copies the word board out of the live scene into a plain snapshot and searches that copy for
 * cells that spell a word. Paths are lists of indices into one snapshot's cells, so they mean
 * nothing for a later one. Driver::trace joins the two halves: it waits, takes a snapshot, finds a
 * path and drags along it.
 */
#include "drive/board.h"

#include <algorithm>

#include "drive/driver.h"
#include "engine/base/strings.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/board/word_hexa_obj.h"

namespace tessara {
namespace {

using Path = std::vector<int>;

// Depth-first search: the length of the path so far picks the letter that this cell must match. A
// cell already on the path is refused, so a word with two equal letters needs two cells for them.
void extend(const SeenBoard& board, const std::string& word, Path& path, int cell, std::vector<Path>& found) {
  if (board.cells[cell].letter != word.substr(path.size(), 1) || std::ranges::count(path, cell) > 0) return;
  path.push_back(cell);
  if (path.size() == word.size())
    found.push_back(path);
  else
    for (int next : board.cells[cell].neighbours) extend(board, word, path, next, found);
  // All branches share one path, so the cell comes off again before the caller tries its next
  // neighbour.
  path.pop_back();
}

}  // namespace

std::vector<Path> SeenBoard::pathsOf(const std::string& word) const {
  std::vector<Path> found;
  Path path;
  for (int cell = 0; cell < countOf(cells); ++cell) extend(*this, word, path, cell, found);
  return found;
}

Path SeenBoard::pathOf(const std::string& word) const {
  Path own;
  for (int cell = 0; cell < countOf(cells); ++cell)
    if (cells[cell].word == word) own.push_back(cell);
  // Cells laid out for the word win over a search, which might find the same letters elsewhere.
  // They come in the order of their indices.
  if (!own.empty()) return own;
  const auto paths = pathsOf(word);
  return paths.empty() ? Path{} : paths[0];
}

std::vector<Vec2> SeenBoard::placesOf(const Path& path) const {
  std::vector<Vec2> places;
  for (int cell : path) places.push_back(at(cells, cell).place);
  return places;
}

SeenBoard seenBoard() {
  const auto manager = WordHexaContainerManager::Current();
  if (!manager || !manager->activeInHierarchy() || !manager->currentWordHexaLayer) return {};
  const WordHexaContainer& layer = *manager->currentWordHexaLayer;
  Cells cells = layer.GetWordHexaObjsInGame();
  SeenBoard board;
  // Cells of completed words must go before the neighbours are numbered below, since those numbers
  // index what is left.
  for (const auto& data : layer.GetWordData())
    if (data->completed)
      std::erase_if(cells, [&](const auto& cell) { return cell->GetFullWord() == data->word; });
    else
      board.words.push_back(data->word);
  for (const auto& cell : cells) {
    board.cells.push_back({cell->GetWord(), cell->GetFullWord(), cell->node().parent()->screenPosition()});
    for (int i = 0; i < countOf(cells); ++i)
      if (cell->CanConnect(*cells[i])) board.cells.back().neighbours.push_back(i);
  }
  // The hit test at the first cell must reach the board's own touch area, so anything that takes
  // touches above it makes the board unready. The check for no cells has to come before cells[0].
  board.ready = manager->TakesTouches() && !cells.empty() &&
                hitTest(board.cells[0].place) == manager->node().get<BoardTouchArea>();
  return board;
}

SeenBoard Driver::board() {
  requireRunning();
  return seenBoard();
}

void Driver::waitForBoard(double limit) {
  waitUntil([this] { return board().ready; }, "the board", limit);
}

void Driver::trace(const std::string& word) {
  waitForBoard(15);
  const SeenBoard seen = board();
  const auto path = seen.pathOf(toUpper(word));
  if (path.empty()) throw DriveError("no cells of the board spell " + word);
  drag(seen.placesOf(path));
}

}  // namespace tessara
