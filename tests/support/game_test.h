#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"

namespace tessara {

// The first special deal opens by itself on a later launch, over whatever a test is looking at.
inline void holdBackDeals(Driver& game) { game.set("SpecialDeal1launch", -1000); }

// The real game on a fresh device. Whatever the driver cannot do, and whatever the game throws, fails the test.
class GameTest : public testing::Test {
 protected:
  static void expectCleanScreen() { EXPECT_THAT(screenProblems(), testing::IsEmpty()); }

  Driver game;
};

}  // namespace tessara
