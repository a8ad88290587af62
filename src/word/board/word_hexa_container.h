#pragma once

#include <map>

#include "core/framework/singleton_component.h"
#include "word/format/position_file.h"
#include "word/levels/level_data.h"

namespace tessara {

class WordHexaObj;
struct WordHintLayer;

using Cells = std::vector<Ref<WordHexaObj>>;
// Each answer on the board, with its own cells in letter order.
using CellsByWord = std::map<std::string, Cells>;

// One layer of the board: places a stored variant of its words on its cells, and animates them.
class WordHexaContainer : public MonoHandler {
 public:
  Ref<Node> cellsRoot;  // moved and zoomed so that the placed cells fill the board area
  Cells wordHexaObjs;   // in template order

  int Layer = 0;
  bool LoadSuccess = false;
  bool FinishAnimation = false;
  float DurationLoadShuffleSuccess = 0;

  const WordDatas& GetWordData() const { return wordDatas; }
  const Cells& GetWordHexaObjsInGame() const { return wordHexaObjsInGame; }
  const CellsByWord& GetWordHexasLayer() const { return *wordHexasLayer; }
  bool IsCleared() const { return totalCharRemainInLevel <= 0; }
  // Whether the layer takes touches and is interactive.
  void SetTouchable(bool touchable) { node().interactable = node().blocksInput = touchable; }

  void Setup(std::string data, WordDatas words, int dataIndex);
  void Reset();
  void AddWordHexaLayer();
  void Shuffle();
  void RemoveWordHexaFound(WordHexaObj& wordHexaObj);
  void VisibleWordHexaObj(bool visible);
  // Makes the layer's answer rows: shown for the layer in play, otherwise hidden until its turn.
  void MakeAnswers(bool inPlay);

  Routine AnimationOpenWordHexaBeginGame(bool hide);
  Routine AnimationHideLayer();
  Routine AnimationNextLayer();

  // Trails fly from this world place to the letters of the first unfound word, or of every word. A reveal waits for
  // the one before it: two at once would send their trails to the same cells, and spell neither word.
  void BoosterShowAWordOnLayer(Vec2 position) { QueueReveal(position, false); }
  void BoosterShowFullWordOnLayer(Vec2 position) { QueueReveal(position, true); }

 private:
  BoardVariant variantAt(int dataIndex);
  void SetupWordHexa(const BoardVariant& wordHexaCells);
  void fitToBoardArea();
  void SetTargetMoveWordHexaObj();
  void presentAnswers();
  void fadeWithAnswers(float alpha, float rowsAlpha, float scale);
  Routine ShuffleSteps(float halfway);
  Routine AnimationShuffle(bool loadGirdSuccess);
  void QueueReveal(Vec2 position, bool everyWord);
  Routine Reveal(RoutineHandle before, Vec2 position, bool everyWord);
  // In letter order: the cells of the board are kept word by word.
  Cells firstUnfoundWord() const;
  void sendTrail(Vec2 from, WordHexaObj& cell, bool lastkey);

  Cells wordHexaObjsInGame;
  WordDatas wordDatas;
  std::shared_ptr<WordHintLayer> wordHintLayer;
  std::shared_ptr<CellsByWord> wordHexasLayer = std::make_shared<CellsByWord>();  // shared with the word check
  std::string dataGrid;
  int totalCharRemainInLevel = 0;
  RoutineHandle shuffle_, shufflePass_, reveal_;
};

}  // namespace tessara
