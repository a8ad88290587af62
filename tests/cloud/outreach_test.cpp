/*
 * Checks the question that asks for a rating, the list of other games in the settings, and the
 * tile at the end of a level that promotes a game or the removal of ads. The rating tests start in
 * a room with the question already open and follow the buttons or the back key out of it. The tile
 * test builds the promotion directly and reads which of its parts is active.
 */
#include "cloud/cross_promotion/end_more_games.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rooms/room_test.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "support/menu_test.h"

namespace tessara {
namespace {

class RateUsTest : public RoomTest {
 protected:
  // The stored values have to be in place before the main panel is shown, since that is when the
  // question comes up.
  void SetUp() override {
    beOldInstall();
    bePastOnboarding();
    game.set("RateLaunchCounter", 2);
    game.set("NoAdsPurchased", 1);
    enter("Story1", 0);
    UIManager::instance->ShowMainPanel();
    game.waitForButton("Rate");
  }
};

TEST_F(RateUsTest, RatingIsRememberedAndLeadsToTheStories) {
  expectCleanScreen();
  // Showing the panel again while the question is open must not stack a second one.
  UIManager::instance->ShowMainPanel();
  game.wait(0.2);
  EXPECT_THAT(scenes().names(), testing::Contains("RateApp").Times(1));
  for (const char* name : {"Rate", "Close link", "OK"}) game.press(name);
  game.waitForScene("Menu");
  // Two flags of 1 each: a sum of 2 means that both were set.
  EXPECT_EQ(game.getInt("GameRated1") + game.getInt("rated1.0.0"), 2);
}

TEST_F(RateUsTest, TheBackKeyDeclinesOneQuestionAtATime) {
  game.back();
  game.waitForButton("No Feedback");
  expectCleanScreen();
  game.back();
  game.waitForScene("Menu");
  // The launch counter has gone from 2 back to 0, whereas sending feedback, in the next test,
  // leaves it alone.
  EXPECT_EQ(game.getInt("RateLaunchCounter") + game.getInt("GameRated1"), 0);
}

TEST_F(RateUsTest, FeedbackCountsForItsQuestAndKeepsTheLaunchCounter) {
  game.set("OriginalLevel", GameConstants::levelToStartQuests);
  const int launches = game.getInt("RateLaunchCounter");
  for (const char* name : {"No Rate", "Feedback", "Close link"}) game.press(name);
  game.waitForButton("OK");
  EXPECT_EQ(game.getInt("FEEDBACK"), 1);
  game.press("OK");
  game.waitForScene("Menu");
  EXPECT_EQ(game.getInt("RateLaunchCounter"), launches);
  EXPECT_EQ(game.getInt("GameRated1"), 0);
}

TEST_F(MenuTest, MoreGamesOpensAStorePageAndReturnsToTheSettings) {
  openMenu();
  for (const char* name : {"Settings", "More Games", "Get Lanternby Cove", "Close link"}) game.press(name);
  expectCleanScreen();
  game.press("Close");
  game.waitForButton("More Games");
  EXPECT_FALSE(game.hasScene("MoreGames"));
}

TEST_F(MenuTest, TheLevelEndTileTakesTurnsWithTheRemoveAdsOffer) {
  // One letter for each level end: the game's initial, "$" for the offer, "-" for nothing.
  const struct {
    // The first four columns are the state before the first level end, and the length of the last
    // is how many level ends to play. There are three games, P, L and C, taken in turn: a counter
    // of 7 starts at 7 mod 3 = 1, which is L. With game 1 unlinked the turns go P, C, P.
    int launches, level, noAds, firstGame;
    std::vector<int> unlinked;
    std::string shown;
  } cases[] = {{0, 12, 0, 0, {}, "--"},   {0, 13, 0, 0, {}, "PLCP"},      {1, 12, 0, 0, {}, "$$"},
               {1, 12, 1, 0, {}, "--"},   {1, 13, 0, 0, {}, "PL$CP$"},    {1, 13, 1, 7, {}, "LCP"},
               {1, 13, 1, 0, {1}, "PCP"}, {1, 13, 1, -4, {0, 1, 2}, "--"}};
  openMenu();
  for (const auto& each : cases) {
    // These are statics that outlast a promotion, so each case sets them all; otherwise the turns
    // of the case before would carry on.
    MobileAdHandler::LaunchCounter = each.launches;
    GameConstants::NormalStartLevel = each.level;
    GameConstants::NoAdsPurchased = each.noAds;
    GameConstants::RemoveAdCrossPromoCounter = 1;
    EndMoreGames::Counter = each.firstGame;
    std::string shown;
    while (shown.size() < each.shown.size()) {
      Node& place = scenes().activeRoot().addChild("Place", {}, {340, 420});
      EndMoreGames& promotion = buildEndMoreGames(place, place.addChild("Offer").hide());
      // The links are emptied before the promotion is activated, because activation is when it
      // picks what to show.
      for (const int index : each.unlinked) promotion.allGamesInfo[index].gameUrlAndroid.clear();
      promotion.setActive(true);
      game.wait(0.1);
      shown += promotion.removeAdObject->activeSelf() ? '$'
               : promotion.tile->activeSelf()         ? promotion.gameTitle->text()[0]
                                                      : '-';
      place.destroy();
    }
    EXPECT_EQ(shown, each.shown);
  }
}

}  // namespace
}  // namespace tessara
