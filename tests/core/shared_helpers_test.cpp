/*
 * Checks small helpers shared by many screens: the countdown text, number ranges, the Christmas
 * event's dates, lists stored as JSON and the way back through screens. The countdown is stepped
 * by hand with Update, so no real time passes. Tables of cases pin the values at the edges, where
 * a change in rounding would show first.
 */
#include "core/format/json_array.h"
#include "core/framework/screen_obj.h"
#include "core/state/game_constants.h"
#include "core/time/kivo_time_counter.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace tessara {
namespace {

// A counter on a text of its own, with the number of times it has ended.
struct CountdownTest : EngineTest {
  // Needs text to be set, so launch must come first. The callback holds this test, so a counter
  // must not outlive it.
  KivoTimeCounter counter(float secondsLeft, ECounterType type) {
    return {secondsLeft, 0, type, *text, [this] { ++ends; }};
  }

  Ref<Text> text;
  int ends = 0;
};

}  // namespace

TEST_F(CountdownTest, WritesTheTimeLeftAndStepsDownToAFinerFormat) {
  launch([&](Node& scene) { text = scene.addChild("Time").add<Text>(); });
  const struct {
    float left;
    ECounterType type;
    const char* first;
    const char* second;
  } cases[] = {
      {90000, ECounterType::Days, "1d : 01h", "1d : 01h"},
      {3600, ECounterType::Days, "0d : 01h", "1h : 00m"},
      {3599, ECounterType::Hours, "0h : 59m", "59m : 59s"},
      {59, ECounterType::Minutes, "0m : 59s", "59s"},
      {4.4f, ECounterType::Seconds, "4s", "4s"},
      {125, ECounterType::Simple, "125", "125"},
  };
  for (const auto& each : cases) {
    KivoTimeCounter shown = counter(each.left, each.type);
    shown.Start();
    EXPECT_EQ(text->text(), each.first) << each.left;
    // Start writes in the format it was given, and an update of 0 seconds is enough to step down
    // when the largest unit is 0. So 3600 under Days reads "0d : 01h" and then "1h : 00m", while
    // 90000, which is 25 hours, stays "1d : 01h". Fractions are dropped: 4.4 reads "4s".
    shown.Update(0);
    EXPECT_EQ(text->text(), each.second) << each.left;
  }
}

TEST_F(CountdownTest, EndsOnceAtItsEndAndCountsNothingWhilePaused) {
  launch([&](Node& scene) { text = scene.addChild("Time").add<Text>(); });
  KivoTimeCounter timer = counter(3, ECounterType::Seconds);
  // Before Start an update does nothing: it writes no text and cannot end the counter.
  timer.Update(10);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(text->text(), "");

  timer.Start();
  timer.Pause();
  timer.Update(10);
  EXPECT_EQ(timer.TimeRemaining(), 3);
  timer.Start();
  // Ten seconds overshoot the three that are left, so the time stops at 0 and the end is reported;
  // the second update must not report it again.
  timer.Update(10);
  timer.Update(10);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(text->text(), "0s");
  EXPECT_EQ(timer.TimeRemaining(), 0);

  timer.Reset();
  EXPECT_EQ(timer.TimeRemaining(), 3);
  // After Reset the full time is left, which maps to the upper end of the range from 0 to 10.
  EXPECT_FLOAT_EQ(timer.ReverseNormalizeTime(0, 10), 10);
}

TEST(SharedHelpers, NumbersFallIntoTheirRanges) {
  // The upper end belongs to its range, so 3 is in "1-3" and 4 starts "4-6".
  // GetRangeForNumberLarge goes in fifties below 1000 and in thousands from there, so 999 gives
  // "951-1000" but 1000 gives "1-1000"; from 10000 the range is open.
  const struct {
    std::string (*range)(int);
    int number;
    const char* text;
  } cases[] = {
      {GameConstants::GetRangeForNumber3, 0, "0"},
      {GameConstants::GetRangeForNumber3, 3, "1-3"},
      {GameConstants::GetRangeForNumber3, 4, "4-6"},
      {GameConstants::GetRangeForNumber3, -5, "1-3"},
      {GameConstants::GetRangeForNumber5, 7, "6-10"},
      {GameConstants::GetRangeForNumber10, 10, "1-10"},
      {GameConstants::GetRangeForNumberLarge, 0, "0"},
      {GameConstants::GetRangeForNumberLarge, 50, "1-50"},
      {GameConstants::GetRangeForNumberLarge, 999, "951-1000"},
      {GameConstants::GetRangeForNumberLarge, 1000, "1-1000"},
      {GameConstants::GetRangeForNumberLarge, 1001, "1001-2000"},
      {GameConstants::GetRangeForNumberLarge, 9999, "9001-10000"},
      {GameConstants::GetRangeForNumberLarge, 10000, "10000+"},
  };
  for (const auto& each : cases) EXPECT_EQ(each.range(each.number), each.text) << each.number;

  // Folders hold a hundred levels with the upper end included: 100 is still in 1 to 100, and 0
  // falls into the one before, -99 to 0.
  EXPECT_EQ(GameConstants::GetFolderFromLevel(150), std::pair(101, 200));
  EXPECT_EQ(GameConstants::GetFolderFromLevel(100), std::pair(1, 100));
  EXPECT_EQ(GameConstants::GetFolderFromLevel(0), std::pair(-99, 0));
}

TEST_F(EngineTest, TheChristmasEventRunsByTheDevicesDate) {
  launch();
  // Both edges are tried from either side: 0 late on the eve, 1 from the first midnight to the
  // last evening, 2 from the next midnight. The event is tied to its year, so a much later
  // Christmas Eve gives 0.
  const std::pair<DateTime, int> cases[] = {
      {*DateTime::of(2018, 12, 21, 23), 0}, {*DateTime::of(2018, 12, 22), 1}, {*DateTime::of(2019, 1, 25, 23), 1},
      {*DateTime::of(2019, 1, 26), 2},      {*DateTime::of(2019, 12, 31), 2}, {*DateTime::of(2024, 12, 24), 0},
  };
  for (const auto& [date, running] : cases) {
    clock.set(date);
    EXPECT_EQ(GameConstants::isChristmasEventOn(), running) << date.isoFormat();
  }
}

TEST(SharedHelpers, AListIsStoredAsTheOneMemberOfAnObject) {
  EXPECT_EQ(JsonArray::ToJson(Json::array()), R"({"private_ad":[]})");
  const std::string stored = JsonArray::ToJson(Json::array({Json{{"x", 2}, {"letter", "C"}}}));
  EXPECT_EQ(stored, R"({"private_ad":[{"x":2,"letter":"C"}]})");
  EXPECT_EQ(JsonArray::FromJson(stored).size(), 1u);
  // A bare array lacks the wrapping object, so it reads as an empty list and not as its two
  // numbers.
  EXPECT_TRUE(JsonArray::FromJson("[1,2]").empty());
}

TEST_F(EngineTest, ScreensKeepTheirWayBack) {
  launch([](Node& scene) {
    auto& manager = scene.addFill("Screens").add<ScreenObjManager>();
    for (const char* id : {"main", "a", "b", "c"}) {
      auto& screen = manager.node().addFill(id).add<ScreenObj>();
      screen.id = id;
      manager.screens.emplace_back(screen);
    }
  });
  frames(1);
  ScreenObjManager& screens = *ScreenObjManager::Instance();
  // Joins the ids of all screens that take input, so a result of "main" also proves that the
  // others are closed to it.
  const auto shown = [&] {
    std::string visible;
    for (const auto& screen : screens.screens)
      if (screen->node().interactable) visible += screen->id;
    return visible;
  };
  EXPECT_EQ(shown(), "main");
  // From main this leaves a way back over b, a and main, which the calls to Back below walk to its
  // end.
  for (const char* id : {"a", "b", "c"}) screens.Show(id);
  screens.Show("c", false, false);  // shown again, and not a way back to itself
  screens.Back("b");
  EXPECT_EQ(screens.CurrentScreenId(), "b");
  screens.Back("a");
  screens.Back("main");
  EXPECT_EQ(shown(), "main");
  screens.Back("a");  // nothing left to go back over: only a warning
  EXPECT_EQ(screens.CurrentScreenId(), "main");

  screens.Show("a");
  // Home also forgets the way back, so the Back after it stays on main.
  screens.Home();
  screens.Back("a");
  EXPECT_EQ(screens.CurrentScreenId(), "main");
}

}  // namespace tessara
