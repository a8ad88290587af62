// Where the shop and the adverts meet the room and the word screen.
#include "core/effects/stored_counter.h"
#include "core/state/rewards.h"
#include "drive/monkey.h"
#include "drive/sight.h"
#include "rooms/screen/ui_manager.h"
#include "shop/shop_test.h"
#include "shop/special_deals/special_deals.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/screen/word_gui.h"

namespace tessara {

TEST_F(ShopTest, AVideoDoublesTheRoomRewardOnce) {
  game.set("Story3complete", 1);
  game.set("Story3available", 1);
  enterRoom();
  // Read while the room is open, since the test ends in another scene.
  const int reward = open_room::room().rewardAmount;
  const ERewardType kind = open_room::room().rewardType;
  for (int dialogue = 0; dialogue < 2; ++dialogue) game.press("Continue");
  const int before = balanceOf(kind);
  game.press("Double");
  game.press("Skip advert");
  game.wait(2);
  // A skipped video pays nothing, not even the plain reward, and leaves Double there to be pressed
  // again.
  EXPECT_EQ(balanceOf(kind), before);
  game.press("Double");
  sitThroughAdvert();
  game.waitForScene("RateApp");
  // The balance was taken before any payout, so this is the reward itself and the same again, paid
  // once.
  EXPECT_EQ(balanceOf(kind), before + 2 * reward);
}

TEST_F(ShopTest, AVideoDoublesAFurnitureBonusLeftUnclaimed) {
  game.set("FurnitureRewardUnclaimed", static_cast<int>(ERewardType::Gems));
  game.set("FurnitureRewardUnclaimedValue", 10);
  enterRoom();
  const Holdings before = holdings();
  game.press("Double Bonus");
  sitThroughAdvert();
  game.press("Claim Bonus");
  game.waitForButton("Play");
  // The 10 gems left from before are paid as 20.
  EXPECT_EQ(holdings(), before.plus(20));
}

TEST_F(RoomTest, OnlyAWholeVideoSkipsAChallenge) {
  bePastOnboarding();
  game.set("ABDailyLoginStartLevel", 1000);
  enter("Story3", 0);
  game.set("Level", KivoGameLevelManager::ABChallengeTriggerLevel());
  // Uses up the free skips. With one left, Skip could pass the challenge without a video and the
  // test would prove nothing.
  while (KivoGameLevelManager::Instance->ChallengeLevelSkipForFree())
    KivoGameLevelManager::Instance->SetChallengeLevelSkipForFree(false);
  game.press("Play");
  game.press("Skip");
  game.press("Skip advert");
  game.wait(2);
  // The advert was cut short, so the challenge still stands; only the second video, watched to its
  // end, leads on to the game.
  EXPECT_TRUE(KivoGameLevelManager::Instance->ChallengeLevelAvailable());
  game.press("Skip");
  game.press("Close advert");
  game.waitForScene("Game");
  EXPECT_FALSE(KivoGameLevelManager::Instance->ChallengeLevelAvailable());
}

TEST_F(ShopTest, TheBackKeyClosesOnePanelAtATime) {
  game.set("Level", 30);
  game.set("PiggyBankTutorialSeen", 1);
  game.set("FirtAnimationQuest", 1);
  enterRoom();
  for (const char* way : {"Piggy Bank", "Quests", "Live Event", "Edit Design"}) {
    SCOPED_TRACE(way);
    game.press(way);
    game.wait(1.5);
    game.back();
    game.wait(1.5);
    // Play on screen means that the room is in front again. A panel left open would hide the next
    // button, so the test stops here.
    ASSERT_TRUE(game.hasButton("Play")) << game.describeScreen();
  }
}

TEST_F(ShopTest, ADailyDealShowsInTheBalancesAroundIt) {
  game.set("Level", 30);
  enterRoom();
  game.set("Gems", 5000);
  game.open("Game");
  game.waitForBoard();
  overlay("SpecialDeal");
  game.press("Daily buy");
  game.press("OK");
  game.wait(0.5);
  // Read after the buy, so the checks hold whatever the deal cost.
  const std::string gems = std::to_string(GameConstants::Gems);
  EXPECT_TRUE(game.hasText(gems));
  game.press("Close");
  game.wait(1);
  // The buy happened in a scene laid over the word screen, whose own counter has to follow all the
  // same.
  EXPECT_EQ(WordGui::instance->gemTextElement->text(), gems);
  EXPECT_TRUE(countersBehind().empty()) << game.describeScreen();
}

// The daily deals refresh no counter themselves: the room's follows the balance, now and after a long pause.
TEST_F(ShopTest, ADailyDealShowsInTheRoomsCounter) {
  game.set("Level", 30);
  enterRoom();
  game.set("Gems", 400);
  overlay("SpecialDeal");
  game.press("Daily buy");
  game.press("OK");
  game.press("Close");
  game.wait(1);
  // Without a real spend the balance would still be 400 and the comparison below would pass for
  // nothing.
  ASSERT_LT(GameConstants::Gems, 400);
  EXPECT_EQ(UIManager::instance->gemsValueText->text(), std::to_string(GameConstants::Gems));
  EXPECT_TRUE(countersBehind().empty()) << game.describeScreen();
  game.background(20 * 3600);
  game.wait(2);
  EXPECT_EQ(UIManager::instance->gemsValueText->text(), std::to_string(GameConstants::Gems));
}

// Bought gems fly to the room's counter, which shows them as they land and not before.
TEST_F(ShopTest, BoughtGemsReachTheRoomsCounterWithTheirFlight) {
  enterRoom();
  game.wait(1);
  const std::string before = std::to_string(GameConstants::Gems);
  overlay("Store");
  game.press("Buy100Gems");
  game.press("Confirm purchase");
  game.press("OK");
  game.frame();
  Text& gems = *UIManager::instance->gemsValueText;
  EXPECT_EQ(gems.text(), before);
  // A counter in flight and one that was never told of the gems both show the old number now; only
  // this tells them apart.
  EXPECT_FALSE(counterOf(gems).atRest());
  game.wait(2);
  EXPECT_EQ(gems.text(), std::to_string(GameConstants::Gems));
  // Rules out that the texts agree merely because nothing was paid.
  EXPECT_NE(gems.text(), before);
  EXPECT_TRUE(countersBehind().empty()) << game.describeScreen();
}

// A counter that writes another number than the one held, as one refreshed by hand would after a spend.
TEST_F(ShopTest, TheMonkeyFailsOnACounterBehindItsBalance) {
  game.set("Level", 30);
  enterRoom();
  game.wait(1);
  EXPECT_TRUE(countersBehind().empty()) << game.describeScreen();
  Text& gems = *UIManager::instance->gemsValueText;
  // The replaced writer shows one more than the balance, so a balance of 50 would read 51.
  counterOf(gems).write = [](Text& label, int held) { label.setNumber(held + 1); };
  // With the label emptied, a number on it after the next frame comes from the replaced writer.
  gems.setText("");
  game.frame();
  try {
    Monkey(game).checkCounters();
    ADD_FAILURE() << "the monkey did not see it";
  } catch (const DriveError& error) {
    // Checks the message too, so that a DriveError about something else does not pass for the
    // expected one.
    EXPECT_THAT(error.what(), testing::HasSubstr("of Gems shows"));
  }
}

TEST_F(ShopTest, AWinFillsThePiggyBankAndThenGoesOnToTheResult) {
  game.set("Level", 30);
  game.set("GemsPiggyBank", 100);
  // Keeps a level advert from covering the result.
  game.set("NoAdsPurchased", 1);
  enterRoom();
  game.open("Game");
  game.waitForBoard();
  while (!WordGui::instance->gameOver) {
    // A word is traced only while the board is ready; the wait in each round gives it time to
    // become so.
    if (game.board().ready) game.trace(game.board().words.front());
    game.wait(0.5);
  }
  game.waitUntil([&] { return game.hasText("FOUND WORDS"); }, "the piggy bank");
  game.waitForButton("Next Level");
  // Starting from 100, the win has to add at least 19.
  EXPECT_GT(GameConstants::GemsPiggyBank, 118);
  EXPECT_EQ(GameConstants::Level, 31);
}

TEST_F(ShopTest, TheRemovalOfAdvertsIsNotSoldTwice) {
  game.set("NoAdsPurchased", 1);
  enterRoom();
  overlay("Store");
  // Another product is awaited first, so that the missing button is not just one that has yet to
  // appear.
  game.waitForButton("Buy100Gems");
  game.wait(1);
  EXPECT_FALSE(game.hasButton("OnClickRemoveAd"));
}

TEST_F(ShopTest, TheDealsComeInTurnAndThenTheHalfPriceOnesComeRound) {
  std::vector<int> offered;
  // Each round is a visit two days after the last. A visit without a deal adds nothing, so the
  // loop ends at ten offers, or after 60 visits if they do not come.
  for (int day = 0; day < 60 && offered.size() < 10; ++day) {
    enterRoom();
    game.wait(4);
    // The index counts from 0 and the deals below from 1: index 0 is noted as deal 1.
    if (game.hasScene("SpecialDeal")) offered.push_back(SpecialDeals::instance->CurrentIndex() + 1);
    game.quit();
    game.background(2 * 24 * 3600);
  }
  EXPECT_THAT(offered, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 2, 4));
}

}  // namespace tessara
