#pragma once

#include "engine/fwd.h"
#include "word/levels/level_data.h"

namespace tessara {

class WordHintTile;

// The slot of one answer: a row of letter tiles.
class WordHintContainer : public Component {
 public:
  Ref<Layout> horizontal;

  // A slot is set up once, and destroyed when the grid is reset.
  void SetUp(const WordData& wordData);
  const std::string& GetWordFull() const { return wordFull; }
  WordHintTile& GetWordHintTile(int index) const { return *at(wordHintTilesInGame, index); }
  int TotalWordHintTilesInGame() const { return countOf(wordHintTilesInGame); }
  void ShowHint(int position);

 private:
  std::string wordFull;
  std::vector<Ref<WordHintTile>> wordHintTilesInGame;
};

}  // namespace tessara
