/*
 * Decides what the spot at a level's end holds: the remove-ads offer, another game or nothing. The
 * decision falls once, on the first frame, and stored counters carry both rotations on from one
 * level end to the next.
 */
#include "cloud/cross_promotion/end_more_games.h"

#include "core/state/game_constants.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {
namespace {

constexpr int kFirstLevelWithGames = 13;

// Every third time that it is asked.
bool removeAdsHasItsTurn() {
  const auto& counter = GameConstants::RemoveAdCrossPromoCounter;
  const bool due = counter % 3 == 0;
  // A count of 3 is due and drops to 1; the next two calls find 1 and 2 and are not due, and the
  // one after finds 3 again.
  due ? counter = 1 : counter += 1;
  return due;
}

}  // namespace

void EndMoreGames::onFirstFrame() {
  const bool mayOffer = MobileAdHandler::LaunchCounter > 0 && GameConstants::NoAdsPurchased != 1;
  if (GameConstants::NormalStartLevel < kFirstLevelWithGames) return removeAdObject->setActive(mayOffer);
  for (int tried = 0; tried < countOf(allGamesInfo); ++tried) {
    // The turn is asked for only if the offer may be shown, so the count stands still otherwise.
    if (mayOffer && removeAdsHasItsTurn()) return removeAdObject->setActive(true);
    if (ShowNextGame()) return;
  }
}

// False for a game without a link, which is passed over.
bool EndMoreGames::ShowNextGame() {
  const int games = countOf(allGamesInfo);
  // Brings any stored number into range, even a negative one: with 3 games, -1 gives 2 and 4 gives
  // 1. The list must not be empty here, which the caller's loop ensures.
  const int index = (Counter % games + games) % games;
  Counter = (index + 1) % games;
  const MoreGamesInfo& game = allGamesInfo[index];
  if (game.gameUrlAndroid.empty()) return false;
  promoCounter = index;
  gameIcon->picture = game.gameIcon;
  gameTitle->setText(game.title);
  tile->setActive(true);
  return true;
}

void EndMoreGames::OpenGame() {
  if (promoCounter >= 0) allGamesInfo[promoCounter].OpenReported("cross.promo.");
}

}  // namespace tessara
