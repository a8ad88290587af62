/*
 * Holds the list of promoted games and opens their links. The list is made afresh on each call, so
 * callers may alter their copy.
 */
#include "cloud/cross_promotion/more_games_info.h"

#include "analytics/analytics_handler.h"
#include "core/settings/outreach.h"
#include "platform/settings.h"
#include "platform/sharing.h"

namespace tessara {

void MoreGamesInfo::Open() const { openLink(gameUrlAndroid); }

void MoreGamesInfo::OpenReported(const std::string& prefix) const {
  analytics().LogFirebaseEvent_ButtonTap(prefix + eventString);
  // Set before the link opens, as the player may leave the game at once. It stays set until a
  // closing handler clears it.
  forcePauseInterstitial(true);
  Open();
}

std::vector<MoreGamesInfo> promotedGames() {
  return {{"Petalwick Garden", "outreach/garden", settings().otherGameLink1, "pwg", "moreGames/garden"},
          {"Lanternby Cove", "outreach/cove", settings().otherGameLink2, "lbc", "moreGames/cove"},
          {"Crumbleword Café", "outreach/cafe", settings().otherGameLink3, "cwc", "moreGames/cafe"}};
}

}  // namespace tessara
