#pragma once

#include "core/framework/singleton_component.h"
#include "word/levels/level_data.h"

namespace tessara {

class WordHintContainer;

// The answers of one board layer.
struct WordHintLayer {
  std::vector<Ref<Node>> rowObjs;
  std::vector<Ref<WordHintContainer>> wordHintContainersInGame;  // in the layer's word order

  void VisibleRow(bool visible) const;
  int MaxAnswerSize() const;
  int HexSize() const;
};

// The answer grid: rows of empty tiles for each layer's words, and the bulb's reveal of single letters.
class WordHintTileManager : public SingletonComponent<WordHintTileManager> {
 public:
  Builder rowTemplate;
  Builder slotTemplate;

  // Words share a row only while their letters add up to three at most.
  static std::vector<WordDatas> PackIntoRows(const WordDatas& words);
  std::shared_ptr<WordHintLayer> GetWordHintLayer(const WordDatas& wordsOnLayer);
  void SetCurrentWordHintLayer(int index) { currentWordHintLayer = at(wordHintLayers, index); }
  // Scales the grid so that these rows fill its rectangle.
  void FitRows(const WordHintLayer& layer);
  void Reset();

  // False, with a notice, when no letter is left to reveal.
  bool BoosterWordHintTile();
  bool CanShowHint(int index) const;
  // True when no unfound word of the layer has a hidden letter.
  bool ShowFullWord() const;

 private:
  Node& takeRow();

  std::vector<std::shared_ptr<WordHintLayer>> wordHintLayers;
  std::shared_ptr<WordHintLayer> currentWordHintLayer;
  std::vector<Ref<Node>> rowsContainer;  // the pool
  int countRowsInLevel = 0;
};

}  // namespace tessara
