// The parts of the "Game" scene. Each fills in its share of the word screen's scene data.
#pragma once

#include <vector>

#include "engine/fwd.h"

namespace tessara {

class BoosterManager;
class GameManagerWord;
class WordGui;

// What every part is built with.
struct WordScene {
  WordGui& gui;
  GameManagerWord& game;
  BoosterManager& boosters;
};

// The back key presses this button as a tap would, except under a tutorial prompt.
void pressOnBackKeyUnlessPrompting(Button& button);

void buildWordHud(Node& parent, const WordScene& scene);
void buildBoosterBar(Node& parent, const WordScene& scene);
void buildPrompts(Node& parent, const WordScene& scene);
void buildEndPanels(Node& parent, const WordScene& scene);
void buildBuyBoosterPanel(Node& parent, const WordScene& scene);
void buildExtraWords(Node& parent, const WordScene& scene);
void buildDictionaries(Node& parent, const WordScene& scene);

// A balance in the top right corner that takes no tap.
Text& buildPlainBalance(Node& parent, const char* picture, Vec2 place);
// One that repeats one of the top bar's, for a panel that hides or dims the bar.
Node& buildGemsReadOut(Node& parent, const WordGui& gui);
Node& buildCoinsReadOut(Node& parent, const WordGui& gui);
inline constexpr Vec2 kGemsPlace{-180, -72}, kCoinsPlace{-490, -72};

}  // namespace tessara
