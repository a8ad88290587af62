/*
 * Runs the energy manager on a clock that the tests move by hand, and checks the number of lives
 * and the countdown text. Time away is played by advancing the clock and launching the manager
 * again, so the result rests on what outlives a launch. Frames are run before the countdown is
 * read.
 */
#include "support/engine_test.h"
#include "word/lives/energy_manager.h"

namespace tessara {
namespace {

class LivesTest : public EngineTest {
 protected:
  LivesTest() { launch(buildEnergyManager); }
  static EnergyManager& lives() { return *EnergyManager::Instance; }
  void lose(int count) {
    for (; count > 0; --count) lives().LoseEnergy();
    frames(1);
  }
  void returnAfter(double minutes) {
    frames(1);
    clock.advance(minutes * 60);
    launch(buildEnergyManager);
    frames(5);
  }
};

TEST_F(LivesTest, EveryPeriodSpentAwayBringsOneBack) {
  EXPECT_EQ(lives().MyEnergyCount(), 5);
  lose(3);
  EXPECT_EQ(lives().differenceTime, "29:59");
  // Two lives are left. 75 minutes hold two periods of 30, which makes four, and 15 minutes count
  // towards the next.
  returnAfter(75);
  EXPECT_EQ(lives().MyEnergyCount(), 4);
  EXPECT_EQ(lives().differenceTime, "14:59");
  returnAfter(600);
  EXPECT_EQ(lives().MyEnergyCount(), 5);
  // Two more than there are: the count stops at zero.
  lose(7);
  EXPECT_EQ(lives().MyEnergyCount(), 0);
}

TEST_F(LivesTest, ClampingOnlyShortensALongerWait) {
  lose(1);
  // 15 cuts the wait from about 30 minutes; 20 is then longer than what remains and changes
  // nothing.
  for (int limit : {15, 20}) {
    lives().ClampTimer(limit);
    frames(1);
    EXPECT_EQ(lives().differenceTime, "14:59");
  }
}

TEST_F(LivesTest, ANewUnlimitedWindowAddsWhatIsLeftOfTheOld) {
  lose(2);
  lives().ActivateInfiniteLife(clock.utcNow().addHours(2));
  lives().ActivateInfiniteLife(clock.utcNow().addHours(1));
  EXPECT_EQ(lives().MyEnergyCount(), 5);
  returnAfter(30);
  // Two hours and one hour add up to three, less the 30 minutes away.
  EXPECT_EQ(lives().differenceTime, "02:29:59");
  returnAfter(150);
  EXPECT_FALSE(lives().InfiniteLifeActive());
}

// The next life is never further off than a period: not once the clock was set back a day, nor in another zone.
TEST_F(LivesTest, TheWaitForALifeIsHeldToItsPeriodWhateverTheClockDoes) {
  lose(1);
  clock.set(clock.utcNow().addDays(-1));
  returnAfter(0);
  EXPECT_EQ(lives().differenceTime, "29:59");
  returnAfter(30);
  EXPECT_EQ(lives().MyEnergyCount(), 5);
  lose(1);
  clock.setZone(TimeSpan::fromHours(-10));
  returnAfter(10);
  // Ten of the thirty minutes have passed, whatever the local hour says; the next twenty complete
  // the period.
  EXPECT_EQ(lives().differenceTime, "19:59");
  clock.setZone(TimeSpan::fromHours(10));
  returnAfter(20);
  EXPECT_EQ(lives().MyEnergyCount(), 5);
}

TEST_F(LivesTest, ALongUnlimitedWindowShowsAllItsHours) {
  lives().ActivateInfiniteLife(clock.utcNow().addHours(30));
  frames(1);
  // 30 hours are one day and six hours, and the day stands before a dot.
  EXPECT_EQ(lives().differenceTime, "1.05:59:59");
}

TEST_F(LivesTest, OwnedLivesAreNeverSpent) {
  lives().BuyButton();
  lose(1);
  EXPECT_EQ(lives().MyEnergyCount(), 5);
}

}  // namespace
}  // namespace tessara
