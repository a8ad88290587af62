#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

// What a player sees of the word board now.
namespace tessara {

struct SeenCell {
  std::string letter;
  std::string word;             // the answer it was laid out for
  Vec2 place;                   // screen pixels
  std::vector<int> neighbours;  // in SeenBoard::cells
};

// The layer in play, without what has been found.
struct SeenBoard {
  bool ready = false;  // it would take a touch
  std::vector<std::string> words;
  std::vector<SeenCell> cells;

  // Neighbouring cells that spell the word, its own if it is an answer; empty when there are none.
  std::vector<int> pathOf(const std::string& word) const;
  // Every such path.
  std::vector<std::vector<int>> pathsOf(const std::string& word) const;
  std::vector<Vec2> placesOf(const std::vector<int>& path) const;
};

// Empty when no level is being played.
SeenBoard seenBoard();

}  // namespace tessara
