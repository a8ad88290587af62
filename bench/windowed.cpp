// What is measured in a real window: the start, and memory.
#include <SDL.h>

#include <fmt/format.h>

#include <fstream>

#include "bench.h"
#include "engine/prelude.h"
#include "windowed_game.h"

namespace tessara::bench {
namespace {

double timeToRun(const std::vector<std::string>& program) {
  const Stopwatch watch;
  if (!runProgram(program)) throw std::runtime_error(program[0] + " failed");
  return watch.elapsed();
}

// The most resident memory since the start or the last reset.
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  throw std::runtime_error("No peak memory in /proc/self/status");
}

}  // namespace

WindowedGame::Cost WindowedGame::leaveAlone(double seconds, double settle) {
  game.wait(settle);
  window.draw();
  const Stopwatch wall, processor(CLOCK_PROCESS_CPUTIME_ID);
  const long drawnBefore = window.framesDrawn();
  while (wall.elapsed() < seconds * 1000) game.app.clock.advance(window.runFrame());
  return {100 * processor.elapsed() / wall.elapsed(),
          static_cast<double>(window.framesDrawn() - drawnBefore) / seconds};
}

void WindowedGame::minimise() {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  SDL_PushEvent(&event);
}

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

void measureMemory() {
  // To draw them all would take hours. Textures are let go by the age in frames, drawn or not.
  constexpr int kFramesPerDraw = 90;
  WindowedGame device;
  // Every frame around a change of scenes is drawn, since a load holds the old pictures and the new at once, and a
  // peak that fell between two sampled frames would be missed in one stretch of play and caught in another.
  std::vector<std::string> shown;
  int drawUntil = 0;
  device.game.afterFrame = [&] {
    const int frame = static_cast<int>(device.game.frames());
    if (auto names = scenes().names(); names != shown) shown = std::move(names), drawUntil = frame + 30;
    if (frame > drawUntil && frame % kFramesPerDraw != 0) return;
    device.window.draw();
  };
  // As a player's game runs on in one process: whatever grows with the levels played shows against the first 60.
  device.bot.play(60);
  const double early = peakMegabytes();
  note("Peak memory over the first 60 levels", early, "MB");
  device.bot.play(kLastLevel);
  const double whole = peakMegabytes();
  report("Peak memory after the last level", whole, "MB", 150);
  report("Growth from level 60 to the last", 100 * (whole / early - 1), "%", 10);
}

}  // namespace tessara::bench
