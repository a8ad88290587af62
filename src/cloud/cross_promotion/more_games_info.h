#pragma once

#include <string>
#include <vector>

namespace tessara {

// One of the maker's other games.
struct MoreGamesInfo {
  std::string title;
  std::string gameIcon;
  std::string gameUrlAndroid;
  std::string eventString;  // its code in tap events
  std::string tagline;      // a term

  // Opens its store page.
  void Open() const;
  // The same, but reported as a tap on `prefix` and its code, and with no advert to greet the player's return.
  void OpenReported(const std::string& prefix) const;
};

// The last is the word game.
std::vector<MoreGamesInfo> promotedGames();

}  // namespace tessara
