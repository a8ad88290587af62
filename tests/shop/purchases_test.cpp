/*
 * Follows purchases from the button to the payout, in the store, the special deals, the piggy bank
 * and the daily deals, by comparing the holdings before and after. `game.next` chooses how the
 * payment will be answered, so it comes before the buy button is pressed. The answers include
 * failures, late ones and none at all, and a late one must pay once only. Where a sale changes the
 * offer, the buttons that remain are checked as well.
 */
#include "platform/service_task.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "shop/shop_test.h"
#include "shop/special_deals/special_deals.h"
#include "shop/store/products.h"

namespace tessara {

TEST_F(ShopTest, EveryProductOfTheShopPaysWhatItsCardSays) {
  enterRoom();
  for (const Product& product : shopProducts()) {
    SCOPED_TRACE(product.id);
    const Holdings before = holdings();
    // Cleared for each product, so that the flag checked at the end of the round comes from this
    // purchase and not from the one before.
    game.set("NoAdsPurchased", 0);
    overlay("Store");
    game.press("More offers");
    game.wait(0.2);
    // A product may lie outside the visible part of the list, which is pulled 200 to the left at a
    // time, up to 30 times. The repeated last place holds the drag still before its release.
    for (int pull = 0; pull < 30 && !game.hasButton(product.id); ++pull) {
      game.drag({{700, 400}, {600, 400}, {500, 400}, {500, 400}, {500, 400}});
      game.wait(0.5);
    }
    game.press(product.id);
    game.press("Confirm purchase");
    game.press("OK");
    game.wait(0.5);
    EXPECT_EQ(holdings(), before.plus(product.gems, product.boosters));
    EXPECT_TRUE(MobileAdHandler::InAppPurchased());
  }
}

// Three failures in one visit: cancelled, refused and offline. That Buy100Gems can be pressed
// again after each of the first two is part of the check.
TEST_F(ShopTest, APurchaseThatDoesNotHappenPaysNothingAndLeavesTheShopUsable) {
  enterRoom();
  const Holdings before = holdings();
  overlay("Store");
  game.press("Buy100Gems");
  game.press("Cancel purchase");
  game.next("payment", "fail");
  game.press("Buy100Gems");
  game.wait(1);
  game.network(false);
  game.press("Buy100Gems");
  game.press("OK");
  game.waitForButton("Close");
  EXPECT_EQ(holdings(), before);
  EXPECT_FALSE(MobileAdHandler::InAppPurchased());
}

TEST_F(ShopTest, AnOrderOutlivesItsScreen) {
  enterRoom();
  const Holdings before = holdings();
  overlay("Store");
  game.next("payment", "delay");
  game.press("Buy100Gems");
  // The scene changes between the order and its confirmation, so the payout has to arrive without
  // the screen that placed the order.
  game.open("Story3");
  game.press("Confirm purchase");
  game.wait(0.5);
  EXPECT_EQ(holdings(), before.plus(100));
}

// Each screen that sells waits on the store for as long as a person would, and then lets the player leave as after a
// failure.
TEST_F(ShopTest, AnOrderTheStoreDoesNotAnswerHoldsNoScreenForGood) {
  struct Counter {
    const char* name;
    std::function<void()> open;
    const char* buy;
  };
  const Counter counters[] = {
      {"piggy bank",
       [&] {
         // Enough for the piggy bank to sell; with 399 it does not, as its own test shows.
         game.set("GemsPiggyBank", 450);
         game.press("Piggy Bank");
       },
       "Buy piggy"},
      {"deal",
       [&] {
         game.set("ShouldStartDeal", 1);
         overlay("SpecialDeal");
       },
       "BuyDeal1_1"},
      {"shop", [&] { overlay("Store"); }, "Buy100Gems"},
  };
  game.set("ShowedQuestUnlock", 1);
  game.set("Level", 30);
  enterRoom();
  game.press("OK");
  const Holdings before = holdings();
  for (const Counter& counter : counters) {
    SCOPED_TRACE(counter.name);
    counter.open();
    game.next("payment", "never");
    game.press(counter.buy);
    // Stops a second short of the limit, when the screen must still hold the player. The press on
    // Close then has two seconds, enough to cross the limit.
    game.wait(kLongestWait - 1);
    EXPECT_FALSE(game.hasButton("Close"));
    game.press("Close", 2);
    game.waitUntil([&] { return !game.hasButton(counter.buy); }, "the screen to close");
  }
  EXPECT_EQ(holdings(), before);
}

// An order that the store answers after the player has left is paid out, once, and for good.
TEST_F(ShopTest, AnOrderAnsweredAfterThePlayerLeftIsPaidOutOnce) {
  enterRoom();
  const Holdings before = holdings();
  overlay("Store");
  game.next("payment", "late");
  game.press("Buy100Gems");
  game.press("Close", kLongestWait + 2);
  game.open("Story3");
  game.press("Confirm purchase", kLongestWait + 2);
  game.wait(1);
  EXPECT_EQ(holdings(), before.plus(100));
  // Gives a second payout ample time to turn up; the restart after it shows that the gems were
  // saved.
  game.wait(2 * kLongestWait);
  EXPECT_EQ(holdings(), before.plus(100));
  game.kill();
  enterRoom();
  EXPECT_EQ(holdings(), before.plus(100));
}

TEST_F(ShopTest, ADealPartIsSoldOnceAndIsNotOfferedAgainAtHalfPrice) {
  const auto openDeal = [&] {
    game.set("ShouldStartDeal", 1);
    overlay("SpecialDeal");
  };
  enterRoom();
  const Holdings before = holdings();
  openDeal();
  game.press("BuyDeal1_1");
  game.press("Confirm purchase");
  game.press("OK");
  game.wait(1);
  // 275 gems and one of each booster.
  EXPECT_EQ(holdings(), before.plus(275, 1));

  // Opens the deal again while it still runs: the part that was bought is gone and the other is
  // still for sale.
  openDeal();
  EXPECT_FALSE(game.hasButton("BuyDeal1_1"));
  EXPECT_TRUE(game.hasButton("BuyDeal2_1"));
  game.background(25 * 3600);
  game.waitUntil([&] { return !game.hasScene("SpecialDeal"); }, "the expired deal to close");

  game.background(12 * 3600);
  game.wait(2);
  game.kill();
  game.set("SpecialDeal2launch", 1);
  enterRoom();
  ReturnUsersGift::returningUsersGiftDone = true;
  SpecialDeals::instance->ProcessDeals();
  // The unsold part is awaited first, so that the absence of the sold one is judged with the deal
  // on screen.
  game.waitForButton("BuyDeal2_2");
  EXPECT_FALSE(game.hasButton("BuyDeal1_2"));
}

TEST_F(ShopTest, ThePiggyBankSellsOnlyFromItsThresholdAndThenMovesUpATier) {
  game.set("ShowedQuestUnlock", 1);
  game.set("Level", 30);
  game.set("GemsPiggyBank", 399);
  enterRoom();
  game.press("OK");
  const Holdings before = holdings();
  game.press("Piggy Bank");
  game.press("Buy piggy");
  game.wait(1);
  EXPECT_FALSE(game.hasButton("Confirm purchase"));

  // Raised while the panel is open: the next press has to go by the new amount without the panel
  // being opened again.
  game.set("GemsPiggyBank", 450);
  game.press("Buy piggy");
  game.press("Confirm purchase");
  game.press("OK");
  game.wait(1);
  EXPECT_EQ(holdings(), before.plus(450));
  // The sale empties the bank, and the index moves from the first tier, 0, to the second, 1.
  EXPECT_EQ(GameConstants::GemsPiggyBank, 0);
  EXPECT_EQ(GameConstants::PiggyActiveIndex, 1);
  EXPECT_FALSE(game.hasButton("Piggy Bank"));
}

TEST_F(ShopTest, EachDailyDealIsTakenOnceInEightHours) {
  enterRoom();
  game.set("Gems", 5000);
  overlay("SpecialDeal");
  for (const char* slot : {"Daily buy", "Daily free", "Daily video"}) {
    SCOPED_TRACE(slot);
    const Holdings before = holdings();
    game.press(slot);
    // Not every slot brings an advert, so the loop looks for one before sitting through it.
    if (advertShows()) sitThroughAdvert();
    game.press("OK");
    game.wait(0.5);
    // What a slot gives is not fixed here, so any change in the holdings counts as paid.
    EXPECT_NE(holdings(), before);
    EXPECT_FALSE(game.hasButton(slot));
  }
  // Seven hours are too few; the hour added below makes up the eight.
  game.background(7 * 3600);
  game.wait(2);
  EXPECT_FALSE(game.hasButton("Daily free"));
  game.background(3600);
  game.waitForButton("Daily free");
}

}  // namespace tessara
