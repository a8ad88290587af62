/*
 * Puts a returning player into Story3 and measures what purchases and adverts change. The
 * constructor seeds the save, `enterRoom` then launches the game, and the other helpers work on
 * the running game, so they come after it.
 */
#pragma once

#include "core/state/game_constants.h"
#include "rooms/room_test.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {

// A returning player in the third room, with no popup due.
class ShopTest : public RoomTest {
 protected:
  struct Holdings {
    int gems, glass, bulb, shuffle;
    bool operator==(const Holdings&) const = default;
    // Boosters go to all three kinds alike: plus(275, 1) adds 275 gems and one each of glass, bulb
    // and shuffle.
    Holdings plus(int moreGems, int boosters = 0) const {
      return {gems + moreGems, glass + boosters, bulb + boosters, shuffle + boosters};
    }
  };
  static Holdings holdings() {
    return {GameConstants::Gems, GameConstants::glass, GameConstants::bulb, GameConstants::shuffle};
  }

  ShopTest() {
    beOldInstall();
    bePastOnboarding();
    game.set("ABDailyLoginStartLevel", 1000);
    game.set("ABToggleLaunchAds", 0);
    game.set("AdMobOpenAdActive", 0);
  }

  void enterRoom() {
    game.next("ab", "never");  // so that the seeded values stand
    enter("Story3", 0);
  }
  bool levelAdvertShownAfter(double seconds) {
    game.wait(seconds);
    MobileAdHandler::instance->ShowInterstitialOperation();
    const bool shown = advertShows();
    // Closes the advert, so that the next call starts with a clear screen.
    if (shown) sitThroughAdvert();
    return shown;
  }
  void overlay(const char* scene) {
    game.open(scene, true);
    game.wait(0.5);
  }
  void openFreeGems() {
    overlay("Store");
    // Leaving the store is what brings up the free gems panel.
    game.back();
    game.waitForButton("Watch");
  }
  void sitThroughAdvert() {
    game.press("Close advert");
    game.wait(1);
  }
  bool advertShows() {
    game.wait(1);
    return game.hasButton("Advert link");
  }
};

}  // namespace tessara
