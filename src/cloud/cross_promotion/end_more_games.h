#pragma once

#include <vector>

#include "cloud/cross_promotion/more_games_info.h"
#include "core/state/stored.h"
#include "engine/fwd.h"

namespace tessara {

// The level-end tile of another game, or the remove-ads offer in its place. It decides when it is first shown.
class EndMoreGames : public Component {
 public:
  static constexpr StoredInt Counter{"endMoreGames"};  // the next game to show

  std::vector<MoreGamesInfo> allGamesInfo;
  Ref<Node> removeAdObject, tile;
  Ref<Image> gameIcon;
  Ref<Text> gameTitle;

  void OpenGame();

 private:
  void onFirstFrame() override;
  bool ShowNextGame();

  int promoCounter = -1;  // the game shown
};

// On a hidden node in a parent of 340 by 420, which the word screen shows.
EndMoreGames& buildEndMoreGames(Node& parent, Node& removeAdObject);

}  // namespace tessara
