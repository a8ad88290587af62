#include "engine/io/clock.h"
#include "shop/daily_deals/daily_rewards_manager.h"
#include "shop/shop_test.h"
#include "shop/special_deals/special_deals.h"

namespace tessara {
namespace {

class DealClocksTest : public ShopTest {
 protected:
  // The device's clock and zone are set while the game is away, as a player would set them.
  void reopenWith(TimeSpan back, TimeSpan zone) {
    game.kill();
    game.app.clock.set(game.app.clock.utcNow() - back);
    game.app.clock.setZone(zone);
    enterRoom();
    overlay("SpecialDeal");
    game.wait(2);
  }
  static const SpecialDeals& deals() { return *SpecialDeals::instance; }
};

// The first deal runs 24 hours from its start, which is kept as a local time with its zone: neither another zone nor a
// clock set back a day makes it run longer. The daily deals' next draw is never further off than their 8 hours.
TEST_F(DealClocksTest, ADealRunsItsOwnLengthWhateverTheClockAndTheZoneDo) {
  enterRoom();
  game.set("ShouldStartDeal", 1);
  overlay("SpecialDeal");
  game.wait(2);
  EXPECT_THAT(deals().status, testing::StartsWith("23:59:5"));

  reopenWith({}, TimeSpan::fromHours(-10));
  EXPECT_THAT(deals().status, testing::StartsWith("23:59:"));
  reopenWith(TimeSpan::fromDays(1), TimeSpan::fromHours(10));
  EXPECT_THAT(deals().status, testing::StartsWith("23:59:"));
  game.background(24 * 3600 + 60);
  game.wait(2);
  EXPECT_TRUE(deals().CurrentDeal().dealExpired());
  EXPECT_EQ(deals().status, "00:00:00");

  reopenWith(TimeSpan::fromDays(3 * 365), {});
  game.waitUntil([] { return DailyRewardsManager::instance->receivedTimeFromInternet; }, "the web time");
  EXPECT_LE(DailyRewardsManager::instance->timeToRefreshRewards(), TimeSpan::fromHours(8));
  EXPECT_THAT(DailyRewardsManager::instance->GetTimeRemainingForNextReward(), testing::StartsWith("0"));
}

}  // namespace
}  // namespace tessara
