#include <gtest/gtest.h>

#include "rooms/furniture/furniture_buttons.h"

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

}  // namespace
}  // namespace tessara
