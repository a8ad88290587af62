// What is measured in a real window: the start, the cost of standing still, and memory.
#include <SDL.h>

#include <fmt/format.h>

#include <fstream>

#include "bench.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "engine/media/window.h"
#include "engine/prelude.h"

namespace tessara::bench {
namespace {

constexpr Vec2 kScreen{1280, 720};

double timeToRun(const std::vector<std::string>& program) {
  const Stopwatch watch;
  if (!runProgram(program)) throw std::runtime_error(program[0] + " failed");
  return watch.elapsed();
}

// A game that the bot can play at full speed, and that can be left to the window's own loop.
class WindowedGame : public Object {
 public:
  struct Cost {
    double percentOfCore;
    double drawsPerSecond;
  };

  WindowedGame() { game.launch(); }

  Cost leaveAlone() {
    constexpr double kSeconds = 5;
    game.wait(10);
    window.draw();
    const Stopwatch wall, processor(CLOCK_PROCESS_CPUTIME_ID);
    const long drawnBefore = window.framesDrawn();
    while (wall.elapsed() < kSeconds * 1000) game.app.clock.advance(window.runFrame());
    return {100 * processor.elapsed() / wall.elapsed(),
            static_cast<double>(window.framesDrawn() - drawnBefore) / kSeconds};
  }

  void minimise() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
  }

  Window window{"Bench", kScreen, false};
  Driver game;
  Bot bot{game};
};

// The most resident memory since the start or the last reset.
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  throw std::runtime_error("No peak memory in /proc/self/status");
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

void showFirstFrame(const std::filesystem::path& folder) {
  Window window("Bench", kScreen, false);
  App app({.dataFolder = folder / "data", .servicesFolder = folder / "services"}, Clock());
  app.launch();
  window.setIcon("icons/app");
  while (window.framesDrawn() == 0) window.runFrame();
  std::_Exit(0);
}

void measureStart() {
  constexpr int kRuns = 11;
  const Driver device;  // for its temporary folder
  std::vector<double> bare, game;
  for (int run = 0; run < kRuns; ++run) {
    bare.push_back(timeToRun({thisProgram().replace_filename("bare_window")}));
    game.push_back(timeToRun({thisProgram(), "--first-frame", device.app.options.dataFolder}));
  }
  note("A bare window's first frame, median", percentile(bare, 50), "ms");
  note("The game's first frame, median", percentile(game, 50), "ms");
  report("The difference", percentile(game, 50) - percentile(bare, 50), "ms", 150);
}

namespace {

void measureIdleOnce() {
  WindowedGame device;
  device.bot.play(20);
  device.bot.returnToPlay();
  const WindowedGame::Cost level = device.leaveAlone();
  report("A level, left alone", level.percentOfCore, "%", 3);
  note("  frames drawn", level.drawsPerSecond, "a second");

  device.game.relaunch();
  while (!device.game.hasButton("Home") || !device.game.hasButton("Play")) device.bot.step();
  const WindowedGame::Cost room = device.leaveAlone();
  report("A room, left alone, which is never still", room.percentOfCore, "%", 10);
  note("  frames drawn", room.drawsPerSecond, "a second");

  device.minimise();
  const WindowedGame::Cost minimised = device.leaveAlone();
  note("Minimised", minimised.percentOfCore, "%");
  report("  frames drawn", minimised.drawsPerSecond, "", 0);
}

}  // namespace

void measureIdle() {
  measureIdleOnce();
  // bench/run asks for SDL's software renderer; a window's own default is measured too, in a process of its own.
  if (!SDL_getenv("SDL_RENDER_DRIVER")) return;
  unsetenv("SDL_RENDER_DRIVER");
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  fmt::print("On the default renderer\n");
  if (!runProgram({thisProgram(), "idle"})) miss();
}

void measureMemory() {
  // To draw them all would take hours. Textures are let go by the age in frames, drawn or not.
  constexpr int kFramesPerDraw = 90;
  WindowedGame device;
  // Every frame around a change of scenes is drawn, since a load holds the old pictures and the new at once, and a
  // peak that fell between two sampled frames would be missed in one span and caught in the other.
  std::vector<std::string> shown;
  int drawUntil = 0;
  device.game.afterFrame = [&] {
    const int frame = static_cast<int>(device.game.frames());
    if (auto names = scenes().names(); names != shown) shown = std::move(names), drawUntil = frame + 30;
    if (frame > drawUntil && frame % kFramesPerDraw != 0) return;
    device.window.draw();
    device.game.events();  // which only a driven game keeps
  };
  // A peak is the highest of many passing states, so the two compared spans are equally long.
  constexpr int kSpan = 60;
  device.bot.play(kSpan);
  const double early = peakMegabytes();
  note("Peak memory over the first 60 levels", early, "MB");
  device.bot.play(kLastLevel - kSpan);
  const double before = peakMegabytes();
  resetPeak();
  device.bot.play(kLastLevel);
  const double late = peakMegabytes();
  note("Peak memory over the last 60 levels", late, "MB");
  report("Peak memory after the last level", std::max(before, late), "MB", 150);
  report("Growth", 100 * (late / early - 1), "%", 10);
}

}  // namespace tessara::bench
