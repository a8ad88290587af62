#pragma once

#include <vector>

#include "engine/fwd.h"

namespace tessara {

// Reveals the maker's other games one by one, for a player who has finished every level.
class LevelsCompleteMoreGames : public Component {
 public:
  struct Step {
    Ref<Node> tile;
    Ref<Node> otherLanguagesTile;  // if set, it takes the tile's place unless the language is English
  };
  std::vector<Step> revealOrder;

  void Exit();

 private:
  void onEnable() override { start(Reveal()); }
  Routine Reveal();
};

// A row of tiles, about 900 by 290.
LevelsCompleteMoreGames& buildLevelsCompleteMoreGames(Node& parent, Vec2 position);

}  // namespace tessara
