#pragma once

#include "core/framework/singleton_component.h"
#include "engine/scene/canvas.h"
#include "word/board/word_hexa_container.h"

namespace tessara {

class WordHexaContainerCreateLevelPosition;

// The board: makes a level's layers, opens them and brings them forward in turn, and turns touches into a path of
// neighbouring cells for the word check. Its node is the board area.
class WordHexaContainerManager : public SingletonComponent<WordHexaContainerManager> {
 public:
  enum class GameState {
    NONE,
    ANIMATION_LAYER_BEGIN_GAME,
    WAIT_RUN_ANIMATION_BEGIN_GAME,
    ANIMATION_HIDE_LAYER,
    WAIT_RUN_ANIMATION_HIDE_LAYER,
    ANIMATION_SHOW_NEXT_LAYER,
    WAIT_RUN_ANIMATION_NEXT_LAYER,
    MAKE_LEVEL_POSITION
  };

  Ref<WordHexaContainer> currentWordHexaLayer;
  float ScaleContainer = 1;
  bool LoadAllBoardSuccess = false;

  const auto& GetWordHexaContainersInLevel() const { return wordHexaContainersInLevel; }
  const auto& GetWordHexasMakeLevelPosition() const { return wordHexasMakeLevelPosition; }

  void SetUp();
  void Reset();
  void CountWordHexaContainerLoadSuccess();
  void RemoveWordHexaContainerInLevel(WordHexaContainer& wordHexaContainer);
  void LoadNextWordHexaContainer();
  // Makes room for a long answer.
  void TweenRect(int maxAnswerSize);
  void SetHexSizeTextElement(int hexSize);

  // Places are screen pixels.
  bool TakesTouches() const;
  void OnPointerDown(Vec2 place);
  void OnDrag(Vec2 place);
  void OnPointerUp();
  // Drops the selection without checking it.
  void ClearSelectWord();

 private:
  void onFrame() override;
  void onPause(bool paused) override;
  Routine SetUpLayers();
  WordHexaContainer& takeLayer();
  void makeCurrent(int index);
  void makeAnswers();
  void reportLayerInPlay(int logStep);
  void beginPlay();

  WordHexaObj& nearestCell(Vec2 worldPlace) const;
  bool guideForbids(const WordHexaObj& cell) const;
  void SelectWordHexa(Vec2 worldPlace);
  void extendPath(WordHexaObj& cell);
  void stepBack();
  void checkSelection();

  std::vector<Ref<WordHexaContainer>> wordHexaContainerList;  // the pool
  std::vector<Ref<WordHexaContainer>> wordHexaContainersInLevel;
  std::vector<Ref<WordHexaContainerCreateLevelPosition>> wordHexasMakeLevelPosition;
  Cells wordHexaSelectedContainer;  // the path
  GameState gameState = GameState::NONE;
  int countLoadSuccess = 0;
  int gameLevel = 1;
  int WordHexaContainerIndex = 0;  // the layer being opened
  int currentWordHexaContainerIndex = 0;
  bool fbSetOnce = true;
};

// Hands the board area's touches to the board on the same node.
class BoardTouchArea : public PointerHandler {
 public:
  bool wantsDrags() const override { return true; }
  void onPointerDown(Vec2 place) override;
  void onDrag(Vec2 place, Vec2 delta) override;
  void onPointerUp(Vec2 place) override;

 private:
  WordHexaContainerManager& board() const { return node().require<WordHexaContainerManager>(); }
  void followFinger();
};

}  // namespace tessara
