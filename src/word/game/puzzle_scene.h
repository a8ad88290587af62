// The pieces of the "Game" scene that make up the puzzle itself, in the order in which the scene builds them.
#pragma once

#include "engine/base/geometry.h"

namespace tessara {

class GameManagerWord;
class Node;

// From the canvas's centre. The play area leaves the top bar free above y 420, the booster bar right of x 700, and a
// row of buttons below y -390 under the answers.
inline constexpr Vec2 kAnswersCentre{-620, -35};
inline constexpr Vec2 kBoardCentre{205, -105};
inline constexpr Vec2 kWordStripCentre{205, 355};

// The level's controller, with the sprite and template tables.
GameManagerWord& buildWordManagers(Node& root);
// The answers, the board, the word strip and their effects, in a node that fills the parent. The "game" screen shows
// and hides that node, so whatever else hides the play area should hide the parent.
Node& buildPlayArea(Node& parent, GameManagerWord& game);
// "Level 12", 520 by 80, for the top bar to place.
Node& buildLevelTitle(Node& parent, GameManagerWord& game);

// Writes the position files of every level from the current one on, into the data folder.
void buildLevelAuthoringScene(Node& root);

}  // namespace tessara
