/*
 * Plays adverts in the shop and the rooms and checks when one pays, when one may appear and when
 * none may follow. Rewarded videos start from the free gems panel and are judged by the holdings
 * before and after. Level and app-open adverts go through MobileAdHandler and are judged by what
 * is on screen. Much of this depends on time, which the tests pass by waiting, going to the
 * background or restarting.
 */
#include "analytics/config/firebase_remote_config_handler.h"
#include "engine/base/json.h"
#include "engine/media/audio.h"
#include "shop/shop_test.h"

namespace tessara {

using AB = FirebaseRemoteConfigHandler;

TEST_F(ShopTest, OnlyAVideoWatchedToItsEndPays) {
  enterRoom();
  const Holdings before = holdings();
  openFreeGems();
  game.press("Watch");
  game.waitForButton("Skip advert");
  EXPECT_EQ(audio().musicVolume(), 0);
  game.press("Skip advert");
  game.wait(2);
  // Sets the outcome of the coming advert, so it has to stand before the press.
  game.next("advert", "fail");
  game.press("Watch");
  game.wait(2);
  // Covers both attempts at once: neither the skipped video nor the failed one has paid.
  EXPECT_EQ(holdings(), before);
  EXPECT_EQ(audio().musicVolume(), 1);

  game.press("Watch");
  sitThroughAdvert();
  EXPECT_EQ(holdings(), before.plus(AB::ABOfferwallAdsRewardGem()));
}

TEST_F(ShopTest, FreeGemsRestAfterEachVideoAndForLongerAfterTheLast) {
  enterRoom();
  openFreeGems();
  for (int video = 1; video <= AB::ABOfferwallAdsLimit(); ++video) {
    game.press("Watch");
    sitThroughAdvert();
    game.press("OK");
    game.wait(0.5);
    EXPECT_FALSE(game.hasButton("Watch"));
    game.wait(AB::ABWatchAdMinutesButtferTime());
  }
  // The restart shows that the used-up count is saved: it still reads 0 / 3 and Watch stays away.
  game.kill();
  enterRoom();
  overlay("Store");
  game.back();
  game.wait(1);
  EXPECT_TRUE(game.hasText("0 / 3"));
  EXPECT_FALSE(game.hasButton("Watch"));
  game.background(60.0 * AB::ABWatchAdOverallHourButtferTime());
  game.waitForButton("Watch", 2);
}

TEST_F(ShopTest, WithoutANetworkOrConsentAVideoGivesWayToANotice) {
  game.next("consent", "required");
  game.launch();
  game.press("Decide later");
  game.wait(3);
  game.open("Story3");
  game.wait(1.5);
  openFreeGems();
  // The first round is online without consent, the second offline. Pressing OK needs the notice to
  // be there and clears it for the next round.
  for (const bool online : {true, false}) {
    game.network(online);
    game.press("Watch");
    EXPECT_FALSE(advertShows());
    game.press("OK");
  }
}

TEST_F(ShopTest, InterstitialsKeepTheirDistanceAndStopAfterAPurchase) {
  enterRoom();
  EXPECT_TRUE(levelAdvertShownAfter(185));
  // The advert just shown starts the pacing again, so 20 seconds are too few where 185 suffice.
  EXPECT_FALSE(levelAdvertShownAfter(20));
  EXPECT_TRUE(levelAdvertShownAfter(185));
  game.set("NoAdsPurchased", 1);
  EXPECT_FALSE(levelAdvertShownAfter(185));
}

TEST_F(ShopTest, InTheEventTestModeTheLevelAdvertIsNotPaced) {
  game.app.options.settings.eventTestMode = "on";
  enterRoom();
  EXPECT_TRUE(levelAdvertShownAfter(185));
  EXPECT_TRUE(levelAdvertShownAfter(20));
}

// A launch starts the launch count and the pacing anew; a soft restart, inside the same run, keeps both.
TEST_F(ShopTest, InterstitialPacingLastsAsLongAsTheRun) {
  // Five seconds are too few after an earlier advert, so one that shows means that none is
  // remembered.
  const auto levelInterstitialShown = [&] { return levelAdvertShownAfter(5); };
  enterRoom();
  const int launches = game.getInt("GameLaunchCounterQZV4");
  ASSERT_TRUE(levelInterstitialShown());
  // Opening this scene is the soft restart; `kill` further down ends the run.
  game.open("CloudEmptyScene");
  game.waitForButton("Play");
  EXPECT_EQ(game.getInt("GameLaunchCounterQZV4"), launches);
  EXPECT_FALSE(levelInterstitialShown());
  game.kill();
  enterRoom();
  EXPECT_EQ(game.getInt("GameLaunchCounterQZV4"), launches + 1);
  EXPECT_TRUE(levelInterstitialShown());
}

TEST_F(ShopTest, AnAbsenceDuringAnAdvertBringsNoSecondOne) {
  // Counts app-open adverts begun, shown or not.
  const auto openingAdverts = [&] {
    return std::ranges::count_if(game.events(), [](const Json& event) {
      return event["name"] == "ad_view_start" && textOf(event["parameters"], "placementType") == "open.ads";
    });
  };
  enterRoom();
  game.set("AdMobOpenAdActive", 1);
  MobileAdHandler::instance->RequestGameOpenInterstitial();
  game.wait(5);
  MobileAdHandler::instance->ShowInterstitialOperation();
  ASSERT_TRUE(advertShows());
  // The same ten minutes away come twice: with an advert on screen they start no app-open advert,
  // and after it has closed they start exactly one.
  game.background(600);
  sitThroughAdvert();
  EXPECT_FALSE(advertShows());
  EXPECT_EQ(openingAdverts(), 0);
  game.background(600);
  EXPECT_TRUE(advertShows());
  EXPECT_EQ(openingAdverts(), 1);
}

TEST_F(ShopTest, ComingBackFromAPaymentOrAVideoBringsNoAdvert) {
  enterRoom();
  game.set("AdMobOpenAdActive", 1);
  MobileAdHandler::instance->RequestGameOpenInterstitial();
  overlay("Store");
  game.press("Buy100Gems");
  game.wait(120);
  game.press("Cancel purchase");
  EXPECT_FALSE(advertShows());
  // A plain absence does bring the advert, which shows that one was ready during the payment and
  // was held back.
  game.background(600);
  ASSERT_TRUE(advertShows());
  sitThroughAdvert();
  EXPECT_FALSE(advertShows());
}

}  // namespace tessara
