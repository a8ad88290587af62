// The board's layers, from set-up to the last one cleared. Touches are in board_selection.cpp.
#include "word/board/word_hexa_container_manager.h"

#include "analytics/analytics_handler.h"
#include "core/effects/effect_manager.h"
#include "core/framework/template_container.h"
#include "core/framework/timer.h"
#include "core/framework/ui_animation.h"
#include "engine/prelude.h"
#include "word/board/level_authoring.h"
#include "word/boosters/booster_manager.h"
#include "word/game/game_manager_word.h"
#include "word/grid/word_hint_tile_manager.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

constexpr Vec2 kParkingPlace{9999, 9999};
constexpr int kLettersWithoutShift = 10;

GameManagerWord& game() { return *GameManagerWord::Instance(); }

}  // namespace

// Gives each pooled layer its starting look and switches it off, which is how takeLayer recognises
// a free one. SetUp calls this before it starts SetUpLayers, because stopAllRoutines at the end
// would otherwise stop the new set-up as well.
void WordHexaContainerManager::Reset() {
  wordHexaContainersInLevel.clear();
  wordHexasMakeLevelPosition.clear();
  wordHexaSelectedContainer.clear();
  LoadAllBoardSuccess = false;
  countLoadSuccess = 0;
  for (const auto& layer : wordHexaContainerList) {
    UIAnimation::DestroyAllAnimations(layer->node());
    layer->node().alpha = 1;
    layer->node().setScale(ScaleContainer);
    layer->setActive(false);
  }
  // Authoring layers are destroyed, not kept: SetUpLayers adds a generator component to each layer
  // it takes, so a reused one would collect a second. The exchange empties the pool before the
  // nodes go.
  if (game().makeLevelPosition)
    for (const auto& layer : std::exchange(wordHexaContainerList, {})) layer->node().destroy();
  currentWordHexaLayer = nullptr;
  gameState = GameState::NONE;
  stopAllRoutines();
}

void WordHexaContainerManager::SetUp() {
  Reset();
  gameLevel = KivoGameLevelManager::Instance->WordGameLevelNumber();
  if (game().makeLevelPosition) Timer::Schedule(*this, 0.1f, [this] { gameState = GameState::MAKE_LEVEL_POSITION; });
  start(SetUpLayers());
}

Routine WordHexaContainerManager::SetUpLayers() {
  co_await endOfFrame();
  const auto& layers = game().GetAllWordsInLevel();
  const bool authoring = game().makeLevelPosition;
  auto datasBoardInLevel = readStringList(authoring ? "" : game().currentLevelData->positionAsset());
  // One entry per layer whatever the asset holds: a short list is padded with empty strings and a
  // long one is cut, so the index in the loop stays in range.
  datasBoardInLevel.resize(layers.size());
  for (int i = 0; i < countOf(layers); ++i) {
    WordHexaContainer& layer = takeLayer();
    wordHexaContainersInLevel.emplace_back(layer);
    layer.Layer = i;
    layer.Setup(datasBoardInLevel[i], layers[i], 0);
    layer.node().setWorldPosition(kParkingPlace);
    if (authoring) wordHexasMakeLevelPosition.emplace_back(layer.node().add<WordHexaContainerCreateLevelPosition>());
    const Vec2 area = node().rectSize();
    // Fits the layer's width to the shorter side of the board area: an area of 900 by 1200 and a
    // layer 600 wide give 1.5. Reset puts the same factor back on pooled layers.
    ScaleContainer = std::min(area.x, area.y) / layer.node().size.x;
    layer.node().setScale(ScaleContainer);
  }
}

// A reused layer is switched on before it is returned, so the next turn of the loop in SetUpLayers
// cannot take it again.
WordHexaContainer& WordHexaContainerManager::takeLayer() {
  for (const auto& layer : wordHexaContainerList)
    if (!layer->activeSelf()) return layer->setActive(true), *layer;
  Node& made = node().instantiate("Layer", TemplateContainer::Instance()->wordHexaContainer);
  return *wordHexaContainerList.emplace_back(made.require<WordHexaContainer>());
}

// Goes on only at the last layer's report: with three layers, two calls return early, the third
// starts the opening, and later ones stop at the flag. The count is compared with the list as it
// stands, so reports must not catch up with it while SetUpLayers is still adding layers.
void WordHexaContainerManager::CountWordHexaContainerLoadSuccess() {
  if (LoadAllBoardSuccess || ++countLoadSuccess < countOf(wordHexaContainersInLevel)) return;
  LoadAllBoardSuccess = true;
  if (game().makeLevelPosition) return node().require<MakePositionCreateFile>().CreateFileJson();
  gameState = GameState::ANIMATION_LAYER_BEGIN_GAME;
  // The opening runs from the back layer down to 0 while play begins on layer 0, hence two
  // separate indices.
  WordHexaContainerIndex = countOf(wordHexaContainersInLevel) - 1;
  // Has to come before makeAnswers, which compares with the current index to decide whose rows are
  // shown.
  makeCurrent(0);
  makeAnswers();
  // Reset does not restore this flag, so the block runs for the first level this board loads and
  // not for later ones.
  if (std::exchange(fbSetOnce, false)) {
    analytics().SetMainWordLevelParametersOnce(countOf(wordHexaContainerList),
                                               countOf(game().currentLevelData->wordsInLevel));
    reportLayerInPlay(2);
  }
}

void WordHexaContainerManager::makeCurrent(int index) {
  currentWordHexaContainerIndex = index;
  currentWordHexaLayer = at(wordHexaContainersInLevel, index);
  currentWordHexaLayer->AddWordHexaLayer();
}

// Before the board opens its layers, the back one first, so that the word list shows the layer in play from the start.
void WordHexaContainerManager::makeAnswers() {
  const int layers = countOf(wordHexaContainersInLevel);
  // From the last layer to the first, the order in which the word list numbers them.
  for (int i = layers - 1; i >= 0; --i)
    at(wordHexaContainersInLevel, i)->MakeAnswers(i == currentWordHexaContainerIndex);
  // With three layers, layer 2 has its rows made first and gets number 0, so layer 0 is number 3 -
  // 1 - 0 = 2.
  WordHintTileManager::Instance()->SetCurrentWordHintLayer(layers - 1 - currentWordHexaContainerIndex);
}

void WordHexaContainerManager::reportLayerInPlay(int logStep) {
  logDebug(" AnimationNextLayer  {} : {} {}", logStep, wordHexaContainerList.size(), currentWordHexaLayer->Layer + 1);
  analytics().SetMainWordLevelParameters(countOf(wordHexaContainerList), currentWordHexaLayer->Layer + 1);
}

void WordHexaContainerManager::RemoveWordHexaContainerInLevel(WordHexaContainer& wordHexaContainer) {
  std::erase(wordHexaContainersInLevel, Ref<WordHexaContainer>(wordHexaContainer));
  Timer::Schedule(*this, 0.2f, [this] {
    if (wordHexaContainersInLevel.empty()) game().WinGame();
  });
}

// Prepares the next layer and sets the state; onFrame then starts the animation and calls
// beginPlay once it has finished.
void WordHexaContainerManager::LoadNextWordHexaContainer() {
  EffectManager::Instance()->HideAllArrowDirection();
  const int next = currentWordHexaContainerIndex + 1;
  const int layers = countOf(wordHexaContainersInLevel);
  if (next >= layers) return game().WinGame();
  // The rows were made from the last layer to the first.
  WordHintTileManager::Instance()->SetCurrentWordHintLayer(layers - 1 - next);
  game().dataInGame.wordHintTileShowPosition = 0;
  makeCurrent(next);
  gameState = GameState::ANIMATION_SHOW_NEXT_LAYER;
  reportLayerInPlay(3);
}

// Each animation state starts its routine once and moves to a waiting state, which polls the
// layer's FinishAnimation. Three layers run as open 2, hide 2, open 1, hide 1, open 0, then play.
void WordHexaContainerManager::onFrame() {
  using enum GameState;
  // Looked up on demand, because in states such as NONE the list may be empty and the index stale.
  const auto opening = [this]() -> WordHexaContainer& {
    return *at(wordHexaContainersInLevel, WordHexaContainerIndex);
  };
  switch (gameState) {
    case NONE:
      break;
    case ANIMATION_LAYER_BEGIN_GAME:
      opening().node().bringToFront();
      start(opening().AnimationOpenWordHexaBeginGame(WordHexaContainerIndex != 0));
      gameState = WAIT_RUN_ANIMATION_BEGIN_GAME;
      break;
    case WAIT_RUN_ANIMATION_BEGIN_GAME:
      if (!opening().FinishAnimation) break;
      if (WordHexaContainerIndex == 0) {
        beginPlay();
      } else {
        // The hide step waits on this same flag, so the finished opening must not be left showing
        // in it.
        opening().FinishAnimation = false;
        gameState = ANIMATION_HIDE_LAYER;
      }
      break;
    case ANIMATION_HIDE_LAYER:
      start(opening().AnimationHideLayer());
      gameState = WAIT_RUN_ANIMATION_HIDE_LAYER;
      break;
    case WAIT_RUN_ANIMATION_HIDE_LAYER:
      if (!std::exchange(opening().FinishAnimation, false)) break;
      --WordHexaContainerIndex;
      gameState = ANIMATION_LAYER_BEGIN_GAME;
      break;
    case ANIMATION_SHOW_NEXT_LAYER:
      start(currentWordHexaLayer->AnimationNextLayer());
      gameState = WAIT_RUN_ANIMATION_NEXT_LAYER;
      break;
    case WAIT_RUN_ANIMATION_NEXT_LAYER:
      if (currentWordHexaLayer->FinishAnimation) beginPlay();
      break;
    case MAKE_LEVEL_POSITION:
      // The last one to finish sets the next level up, which empties the list.
      for (const auto& generator : std::vector(wordHexasMakeLevelPosition))
        if (!generator->LoadBoardSuccess) generator->MakeLevelPosition();
      break;
  }
}

// Touches come back through the booster bar: VisibleButtonBooster also makes the current layer
// touchable, after its own short delay.
void WordHexaContainerManager::beginPlay() {
  gameState = GameState::NONE;
  BoosterManager::Instance()->VisibleButtonBooster(true);
}

void WordHexaContainerManager::TweenRect(int maxAnswerSize) {
  // An answer of 13 letters shifts the board by 3 tile widths; one of 10 or fewer brings it back
  // to 0.
  tween::moveX(node(), std::max(0, maxAnswerSize - kLettersWithoutShift) * GameManagerWord::SIZE_WORD_HINT_TILE, 0.2f)
      .ease(Ease::Linear);
}

void WordHexaContainerManager::SetHexSizeTextElement(int hexSize) {
  if (auto& gui = WordGui::instance) gui->hexCountTextElement->setNumber(hexSize);
}

}  // namespace tessara
