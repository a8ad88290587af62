#include <gtest/gtest.h>

#include "drive/bot.h"
#include "drive/sight.h"
#include "room_test.h"
#include "rooms/furniture/furniture_buttons.h"
#include "support/temp_folder.h"

namespace tessara {
namespace {

constexpr float kHudTop = 430;  // the top bar's lower edge at 16:9, the shortest shape

// Every place a room may give a tag: its corners, the middle, and either side of where the bubble turns.
TEST(PriceTagTest, TagAndBubbleStackAwayFromThePointAndKeepClearOfTheHud) {
  for (const Vec2 place : {Vec2{0, -430}, Vec2{0, 60}, Vec2{0, 61}, Vec2{60, 280}, Vec2{-700, 290}, Vec2{700, 290},
                           Vec2{-700, -430}, Vec2{700, -430}, Vec2{-560, 100}}) {
    SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
    const TagLayout layout = tagLayout(place);
    // The tag lies between its point and its bubble, so that its pointer and the bubble's tail cannot cross.
    if (layout.hangs) {
      EXPECT_LE(layout.tag.max.y, place.y);
      EXPECT_LT(layout.bubble.max.y, layout.tag.min.y);
    } else {
      EXPECT_GE(layout.tag.min.y, place.y);
      EXPECT_GT(layout.bubble.min.y, layout.tag.max.y);
    }
    EXPECT_LE(std::max(layout.tag.max.y, layout.bubble.max.y), kHudTop);
    EXPECT_GE(layout.bubble.min.x, -kRoomMiddleHalfWidth);
    EXPECT_LE(layout.bubble.max.x, kRoomMiddleHalfWidth);
    // The tail leaves the bubble under the tag.
    EXPECT_GT(layout.tailX, layout.tag.min.x);
    EXPECT_LT(layout.tailX, layout.tag.max.x);
    EXPECT_GT(layout.tailX, layout.bubble.min.x);
    EXPECT_LT(layout.tailX, layout.bubble.max.x);
  }
}

constexpr const char* kCoffeeTable = "Unlock Coffee Table";
constexpr Vec2 kBareWall{400, 580};  // screen pixels, from the bottom left, where nothing in the room takes a tap

std::optional<Vec2> placeOf(const std::string& name) {
  for (const SeenButton& each : reachableButtons())
    if (each.name == name) return each.place;
  return std::nullopt;
}

int buyButtonsShown() {
  return static_cast<int>(std::ranges::count_if(
      reachableButtons(), [](const SeenButton& each) { return each.name == "Buy" || each.name.ends_with("/Buy"); }));
}

// A new install after its first three levels, as the bot plays them: its first room is finished, and in the next the
// only piece on offer, the coffee table, has a tag that hops and opens its bubble by itself. Played once, and copied
// for each launch.
class HoppingTagTest : public RoomTest {
 protected:
  static const TempFolder& playedThree() {
    static const TempFolder saved;
    [[maybe_unused]] static const bool played = [] {
      Driver device({.dataFolder = saved / "data", .servicesFolder = saved / "services"});
      device.launch();
      Bot(device).play(3);
      device.quit();
      return true;
    }();
    return saved;
  }

  // Back in that room, as the menu's Play brings the player there.
  static void returnToRoom(Driver& device) {
    namespace fs = std::filesystem;
    const TempFolder& saved = playedThree();
    fs::copy(saved / "data", device.app.options.dataFolder, fs::copy_options::recursive);
    fs::copy(saved / "services", device.app.options.servicesFolder, fs::copy_options::recursive);
    device.launch();
    device.press("Play");
  }
};

// Wherever the loop stands when the player taps the tag, hopping, with its bubble out or going in, Buy stays where the
// player saw it open.
TEST_F(HoppingTagTest, TheTagAndThenBuyBuyThePieceWhereverTheLoopStood) {
  for (double delay = 2; delay <= 9; delay += 0.5) {
    SCOPED_TRACE(testing::Message() << delay << " s after Play");
    Driver device;
    returnToRoom(device);
    device.wait(delay);
    const int coins = device.getInt("Coins"), price = object("Room1_CoffeeTable").costToUnlock;
    device.tap(kCoffeeTable);
    device.wait(1.5);
    if (!device.hasButton("Buy")) {
      ADD_FAILURE() << "the bubble has gone; " << device.describeScreen();
      continue;
    }
    device.tap("Buy");
    device.wait(0.5);
    EXPECT_EQ(device.getInt("Room1_CoffeeTable"), 1);
    EXPECT_EQ(device.getInt("Coins"), coins - price);
  }
}

// Where the tag stands between its hops.
Vec2 restingPlace(Driver& device) {
  std::optional<Vec2> before;
  int stillFrames = 0;
  device.waitUntil(
      [&] {
        const auto now = std::exchange(before, placeOf(kCoffeeTable));
        stillFrames = now && before && distance(*now, *before) < 1 ? stillFrames + 1 : 0;
        return stillFrames >= 30;
      },
      "the tag to stand still");
  return *before;
}

TEST_F(HoppingTagTest, ATappedTagStopsHoppingForGoodAndItsBubbleWaitsForThePlayer) {
  returnToRoom(game);
  const Vec2 rest = restingPlace(game);
  game.waitUntil([&] { return distance(placeOf(kCoffeeTable).value_or(rest), rest) > 20; }, "the tag to hop");
  game.tap(kCoffeeTable);  // in the air
  // Longer than a round of the loop, in which it would have hopped and then closed the bubble.
  for (int look = 0; look < 60; ++look) {
    ASSERT_LT(distance(placeOf(kCoffeeTable).value_or(Vec2{}), rest), 1) << look;
    ASSERT_EQ(buyButtonsShown(), 1) << look;
    game.wait(0.2);
  }

  game.tapAt(kBareWall);
  game.wait(0.5);
  EXPECT_EQ(buyButtonsShown(), 0);
  game.tap(kCoffeeTable);
  game.wait(0.5);
  EXPECT_EQ(buyButtonsShown(), 1);
  game.tap(kCoffeeTable);  // with the loop gone, a second tap closes the bubble again
  game.wait(12);
  EXPECT_EQ(buyButtonsShown(), 0);
  EXPECT_LT(distance(placeOf(kCoffeeTable).value_or(Vec2{}), rest), 1);
}

// The loop would close its bubble 3 s after opening it.
TEST_F(HoppingTagTest, ABubbleThatTheLoopOpenedStaysWhileThePlayerHoldsBuy) {
  returnToRoom(game);
  game.waitForButton("Buy");
  const int coins = game.getInt("Coins");
  const std::vector<Vec2> held(4 * 60, *placeOf("Buy"));
  game.drag(held);
  game.wait(0.5);
  EXPECT_EQ(game.getInt("Room1_CoffeeTable"), 1);
  EXPECT_LT(game.getInt("Coins"), coins);
}

// Three pieces on offer, so no tag hops.
class StillTagTest : public RoomTest {
 protected:
  void SetUp() override {
    bePastOnboarding();
    own({"Room1_Sofa1", "Room1_CoffeeTable", "Room1_Walls"});
  }
};

TEST_F(StillTagTest, ATapOpensItsBubbleAndASecondOrAnotherTagOrElsewhereClosesIt) {
  enter("Story1", 5000);
  const int price = object("Room1_Window").costToUnlock;
  game.press("Unlock Floor");
  game.wait(0.5);
  EXPECT_EQ(buyButtonsShown(), 1);
  game.tap("Unlock Floor");
  game.wait(0.5);
  EXPECT_EQ(buyButtonsShown(), 0);
  game.tap("Unlock Floor");
  game.wait(0.5);
  game.tapAt(kBareWall);
  game.wait(0.5);
  EXPECT_EQ(buyButtonsShown(), 0);

  game.tap("Unlock Floor");
  game.wait(0.5);
  game.tap("Unlock Window");
  game.wait(0.5);
  EXPECT_EQ(buyButtonsShown(), 1);
  game.tap("Buy");
  game.wait(0.5);
  EXPECT_EQ(game.getInt("Room1_Window"), 1);
  EXPECT_EQ(game.getInt("Room1_Floor"), 0);
  EXPECT_EQ(game.getInt("Coins"), 5000 - price);
}

}  // namespace
}  // namespace tessara
