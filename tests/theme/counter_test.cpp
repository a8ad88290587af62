#include "theme/counter.h"
#include "support/engine_test.h"

namespace tessara {
namespace {

// A label bound to a number that the test changes behind its back, as a spender does.
class CounterTest : public EngineTest {
 protected:
  void SetUp() override {
    launch([this](Node& scene) {
      label = scene.addChild("Amount").add<Text>();
      counter = theme::follow(
          *label, [this] { return held; }, "Gems");
    });
    frames(1);
  }
  std::string shows() const { return label->text(); }

  int held = 400;
  Ref<Text> label;
  Ref<theme::Counter> counter;
};

TEST_F(CounterTest, ItFollowsTheValueWhoeverChangesIt) {
  EXPECT_EQ(shows(), "400");
  held = 100;
  frames(10);
  EXPECT_FALSE(counter->atRest()) << "it counts down rather than jumping";
  frames(30);
  EXPECT_EQ(shows(), "100");
  EXPECT_TRUE(counter->atRest());
  // A stale number written into the label by hand does not stay.
  label->setNumber(400);
  frames(1);
  EXPECT_EQ(shows(), "100");
}

TEST_F(CounterTest, AFlightDelaysTheChangeAndNeverLosesIt) {
  auto flight = counter->hold();
  held = 700;
  frames(120);
  EXPECT_EQ(shows(), "400");
  EXPECT_FALSE(counter->atRest());
  // A second flight landing first does not let go of the first.
  auto second = counter->hold();
  second.reset();
  frames(60);
  EXPECT_EQ(shows(), "400");
  flight.reset();
  frames(40);
  EXPECT_EQ(shows(), "700");
  EXPECT_TRUE(counter->atRest());
}

// A booster bought while its counter still counts down to a balance set a moment before.
TEST_F(CounterTest, AFlightLetsACountUnderWayEndAndHoldsTheNext) {
  held = 100;
  frames(5);
  auto flight = counter->hold();
  held = 700;
  frames(60);
  EXPECT_EQ(shows(), "100");
  flight.reset();
  frames(40);
  EXPECT_EQ(shows(), "700");
}

TEST_F(CounterTest, ItCountsFromWhatWasLastShown) {
  counter->startFrom(250);
  EXPECT_EQ(shows(), "250");
  frames(40);
  EXPECT_EQ(shows(), "400");
}

TEST_F(CounterTest, AHiddenCounterCatchesUpWhenItIsShownAgain) {
  label->node().setActive(false);
  held = 50;
  frames(60);
  label->node().setActive(true);
  frames(40);
  EXPECT_EQ(shows(), "50");
}

}  // namespace
}  // namespace tessara
