#pragma once

#include <functional>

#include "bench.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "engine/media/window.h"

namespace tessara::bench {

inline constexpr Vec2 kScreen{1280, 720};

// A game that the bot can play at full speed, and that can be left to the window's own loop.
class WindowedGame : public Object {
 public:
  struct Cost {
    double percentOfCore;
    double drawsPerSecond;
  };

  // `beforeLaunch` scripts the stand-ins, such as a consent that the player must give.
  explicit WindowedGame(const std::function<void(Driver&)>& beforeLaunch = {}) {
    if (beforeLaunch) beforeLaunch(game);
    game.launch();
  }

  // The game's time runs on for `settle` seconds, and then the window's own loop runs for `seconds` of real time.
  Cost leaveAlone(double seconds = 5, double settle = 10);
  void minimise();

  Window window{"Bench", kScreen, false};
  Driver game;
  Bot bot{game};
};

}  // namespace tessara::bench
