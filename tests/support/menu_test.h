/*
 * Launches the game into its main menu as a player with saved progress. The stored values go in
 * first, since openMenu launches only after makeReturningPlayer, and openStories goes on from that
 * menu by pressing Play.
 */
#pragma once

#include <string>
#include "support/game_test.h"

namespace tessara {

// A returning player of an old install, whose stories run in their plain order.
class MenuTest : public GameTest {
 protected:
  static void makeReturningPlayer(Driver& device, int storiesCompleted) {
    for (const auto& [key, value] : {std::pair{"GameLaunchCounterQZV4", 5},
                                     {"RealLaunchCounter", 5},
                                     {"NewGameLaunchCounter", 5},
                                     {"NoAdsPurchased", 1},
                                     {"TutorialComplete", 1},
                                     {"TutorialStep", 9},
                                     {"Level", 5}})
      device.set(key, value);
    // Stories count from 1, and 0 writes no story key. With 2, the keys run from Story1Locked to
    // Story2completeTagShown, each set to 1.
    for (int story = 1; story <= storiesCompleted; ++story)
      for (const char* key : {"Locked", "Completed", "completeTagShown"})
        device.set("Story" + std::to_string(story) + key, 1);
  }

  void openMenu(int storiesCompleted = 0) {
    makeReturningPlayer(game, storiesCompleted);
    game.launch();
    game.waitForButton("Play");
  }

  void openStories(int storiesCompleted) {
    openMenu(storiesCompleted);
    game.press("Play");
    game.wait(0.6);
  }
};

}  // namespace tessara
