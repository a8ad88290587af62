// What each screen that a player can leave alone costs, in the real window, on the default renderer and on OpenGL.
#include <fmt/format.h>

#include "bench.h"
#include "engine/prelude.h"
#include "windowed_game.h"

namespace tessara::bench {
namespace {

// Of one core: a screen on which nothing moves draws nothing, and one on which a little moves draws only that.
constexpr double kStill = 3, kLittleMoving = 10;

class Screens {
 public:
  Screens() : device_([](Driver& game) { game.next("consent", "required"); }) {}

  void measure() {
    Driver& game = device_.game;
    game.waitForButton("Accept adverts");
    leaveAlone("The privacy prompt", kStill);
    game.press("Accept adverts");
    // Its title is a part of that of the list of rewards kept for later. It is looked for after every frame, so that
    // the bot cannot take its Continue first.
    playUntil([&] { return game.hasText("Your Reward") && !game.hasScene("TimerReward"); }, "the room's reward", 1);
    leaveAlone("The room-complete reward", kLittleMoving);
    // The first Double and Claim that the bot meets after the first room: the gift that the daily bonus opens.
    playUntil([&] { return game.hasButton("Double") && game.hasButton("Claim"); }, "the daily bonus's gift");
    leaveAlone("The daily bonus's gift", kLittleMoving);
    device_.bot.play(13);  // past the level that brings the daily bonus
    leaveAlone("The level-complete panel", kLittleMoving);
    device_.bot.returnToPlay();
    leaveAlone("A level", kStill);

    game.relaunch();
    waitUntil([&] { return game.hasText("Loading"); }, "the loading screen");
    leaveAlone("The loading screen", kLittleMoving, 3, 0.5);
    game.waitForButton("Play");
    leaveAlone("The menu", kLittleMoving);
    overPanel("Settings", "Settings", kStill);
    game.press("Play");
    waitUntil([&] { return game.hasText("Special Deals") && game.hasButton("Close"); }, "the Special Deals");
    leaveAlone("A room under Special Deals", kLittleMoving);
    game.press("Close");
    playUntil([&] { return game.hasText("Daily Bonus"); }, "the daily bonus");
    leaveAlone("The daily bonus", kLittleMoving);
    playUntil([&] { return game.hasButton("Home") && game.hasButton("Play"); }, "the room");
    leaveAlone("A room", kLittleMoving);
    overPanel("Gems", "Store", kLittleMoving);
    game.press("Close");  // leaving the shop offers free gems
    overPanel("Quests", "Quests", kLittleMoving);
    game.press("Home");
    leaveAlone("The story list", kLittleMoving);

    device_.minimise();
    const WindowedGame::Cost minimised = device_.leaveAlone();
    note("Minimised", minimised.percentOfCore, "%");
    report("  frames drawn", minimised.drawsPerSecond, "", 0);
  }

 private:
  void leaveAlone(const std::string& name, double target, double seconds = 5, double settle = 10) {
    const WindowedGame::Cost cost = device_.leaveAlone(seconds, settle);
    report(name + ", left alone", cost.percentOfCore, "%", target);
    note("  frames drawn", cost.drawsPerSecond, "a second");
  }

  // Opens a panel by its button, leaves it alone, and closes it by the back key.
  void overPanel(const std::string& button, const std::string& scene, double target) {
    device_.game.press(button);
    device_.game.waitForScene(scene);
    leaveAlone("The " + scene + " panel", target);
    device_.game.back();
    device_.game.waitUntil([&] { return !device_.game.hasScene(scene); }, "the " + scene + " panel to close");
  }

  void waitUntil(const std::function<bool()>& seen, const std::string& what) { device_.game.waitUntil(seen, what); }

  // The bot plays on until the screen is seen, and is stopped there, before it taps anything on it.
  void playUntil(const std::function<bool()>& seen, const std::string& what, int every = 10) {
    struct Seen {};
    Driver& game = device_.game;
    game.afterFrame = [&] {
      if (game.frames() % every == 0 && seen()) throw Seen{};
    };
    try {
      device_.bot.play(kLastLevel);
      game.afterFrame = nullptr;
      throw std::runtime_error("the bot never reached " + what);
    } catch (const Seen&) {
      game.afterFrame = nullptr;
    }
  }

  WindowedGame device_;
};

}  // namespace

void measureIdleOn(const std::string& renderer) {
  if (renderer == "default") {
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  } else {
    setenv("SDL_RENDER_DRIVER", renderer.c_str(), 1);
  }
  Screens().measure();
}

void measureIdle() {
  for (const char* renderer : {"default", "opengl"}) {
    fmt::print("On the {} renderer\n", renderer);
    if (!runProgram({thisProgram(), "--idle-on", renderer})) miss();
  }
}

}  // namespace tessara::bench
