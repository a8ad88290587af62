/*
 * Builds the views that promote other games: the full list, the row revealed after the last level
 * and the single tile at a level's end. Each takes its games from promotedGames() and wires its
 * buttons to a component that holds the behaviour. The builders set up nodes and references, while
 * what is shown, and when, is left to those components.
 */
#include "cloud/cross_promotion/end_more_games.h"
#include "cloud/cross_promotion/levels_complete_more_games.h"
#include "cloud/cross_promotion/more_games_panels.h"
#include "core/legacy/settingss.h"
#include "core/menu/shared_notices.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;

// Gives the close button. With `reported`, taps are analytics events, but for the last game, which is sold on the web.
Button& buildGameList(Node& parent, bool reported) {
  const Dialog made = dialog(parent, "More games", "settings/moreGames", {1500, 860});
  Node& cards = row(made.panel, "Games", {0, -25}, 30);
  const std::vector<MoreGamesInfo> games = promotedGames();
  for (const MoreGamesInfo& game : games) {
    Node& entry = card(cards, game.title, {}, {430, 670});
    icon(entry, game.gameIcon, {0, 160}, 290);
    label(entry, "Title", literal(game.title), {0, -30}, {390, 60}, 42);
    label(entry, "Tagline", game.tagline, {0, -115}, {370, 100}, 32, Style::Body);
    Button& get =
        pictureButton(entry, "Get " + game.title, "nav/download", "moreGames/get", {0, -245}, Tone::Green, {340, 104});
    addPressBounce(get);
    // The game is copied into the handler because the list it comes from ends with this function.
    // Whether to report is settled now, by comparing addresses within that list: of three games,
    // the first two report and the third just opens its link.
    get.onClick.add(&get, [game, report = reported && &game != &games.back()] {
      report ? game.OpenReported("install.") : game.Open();
    });
  }
  return *made.close;
}

// The pop is tied to the tile being shown, so it plays when the reveal activates the tile.
Node& buildRevealedTile(Node& parent, const MoreGamesInfo& game, float x) {
  Button& tile = bareButton(parent, "Get " + game.title, {x, 0}, {290, 290});
  icon(faceOf(tile), game.gameIcon, {0, 30}, 220);
  label(faceOf(tile), "Title", literal(game.title), {0, -115}, {290, 48}, 32);
  tile.onClick.add(&tile, [game] { game.OpenReported("cross.promo."); });
  popWhenShown(tile.node());
  return tile.node();
}

}  // namespace

void buildMoreGamesScene(Node& root) {
  root.add<Canvas>(order::kPanel);
  // The choice is made once, while the scene is built. Closing the older panel goes back to the
  // older settings, and closing the newer one loads the scene "Settings".
  if (Settingss::instance)
    onTap(buildGameList(root, false), root.add<MoreGames>(), &MoreGames::ExitMoreGames);
  else
    onTap(buildGameList(root, true), root.add<UIMoreGamesHandler>(), &UIMoreGamesHandler::OnClickCloseButton);
}

UIStoryMoreGamesHandler& buildStoryMoreGames(Node& parent) {
  auto& panel = parent.addFill("Room more games").hide().add<UIStoryMoreGamesHandler>();
  onTap(buildGameList(panel.node(), false), panel, &UIStoryMoreGamesHandler::OnClickCloseButton);
  return panel;
}

LevelsCompleteMoreGames& buildLevelsCompleteMoreGames(Node& parent, Vec2 position) {
  Node& tiles = parent.addChild("Other games", position);
  auto& panel = tiles.add<LevelsCompleteMoreGames>();
  constexpr float kStep = 310;
  std::vector<MoreGamesInfo> games = promotedGames();
  // Starts one step left of the first tile, because the loop adds the step before it uses x. With
  // three games that is -465 - 155 = -620, and the tiles land at -310, 0 and 310, centred on the
  // row.
  float x = -kStep * countOf(games) / 2 - kStep / 2;
  for (const MoreGamesInfo& game : games) panel.revealOrder.push_back({buildRevealedTile(tiles, game, x += kStep), {}});
  // The word game's picture spells an English word.
  games.back().gameIcon = "outreach/cafe_wordless";
  // Built after the loop, so that the English tile keeps its own picture. It reuses the last x and
  // so lies exactly over that tile; the reveal shows just one of the two.
  panel.revealOrder.back().otherLanguagesTile = buildRevealedTile(tiles, games.back(), x);
  return panel;
}

EndMoreGames& buildEndMoreGames(Node& parent, Node& removeAdObject) {
  auto& promotion = parent.addFill("Other game").hide().add<EndMoreGames>();
  promotion.allGamesInfo = promotedGames();
  promotion.removeAdObject = removeAdObject;
  // Hidden apart from its parent, so that the parent can be shown with the remove-ads offer and no
  // tile. Picture and title stay blank until ShowNextGame fills them in.
  Node& tile = card(promotion.node(), "Tile", {}, parent.size).hide();
  popWhenShown(tile);
  promotion.tile = tile;
  promotion.gameIcon = icon(tile, "", {0, 85}, 200);
  promotion.gameTitle = label(tile, "Title", "", {0, -50}, {300, 52}, 34);
  onTap(button(tile, "Get Other Game", "moreGames/get", {0, -135}, Tone::Blue, {260, 96}), promotion,
        &EndMoreGames::OpenGame);
  return promotion;
}

}  // namespace tessara
