#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"

namespace tessara {

class Clock;
struct Network;
struct SceneTable;

struct EngineOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path resourceFolder;
  Vec2 screenSize{1280, 720};
  std::uint64_t seed = 1;
  bool soundDevice = false;
  bool developerKeys = false;
};

// One launch of the game: owns the services behind store(), scenes(), input() and the rest, and runs the frames.
// Only one exists at a time. Destroying it without quit() is a kill: no callback runs and nothing more is saved.
class Engine {
 public:
  // The clock and the network are the device's, and outlive the launch.
  Engine(const EngineOptions& options, Clock& clock, const Network& network, SceneTable table);
  ~Engine();

  // Creates the first scene and raises focus.
  void launch(const std::string& startScene);
  // The caller moves a simulated clock on; this moves game time, unless paused.
  void frame(float delta);
  void quit();

  // False for the frame in which a scene was created: it has had no first frame, and would show half set up.
  bool readyToDraw() const;

  // Each suspend needs its resume. After the current frame the first raises focus lost and pause, and the last resume
  // and focus gained. Meanwhile only what is under Scenes::systemRoot() runs and takes touches.
  void suspend();
  void resume();
  bool paused() const;

  // For the game's own Quit button: whoever runs the frames then calls quit().
  void requestQuit();
  bool quitRequested() const;

  const std::filesystem::path& dataFolder() const;

  // Calls back in a later frame, after this much game time; so never while paused.
  void later(Callback<> call, double delay = 0);
  // At the start of every frame that is not paused.
  Signal<> eachFrame;

  struct Services;

 private:
  void runGame();
  void applySuspension();

  std::unique_ptr<Services> services_;
};

Engine& engine();
bool engineRunning();

}  // namespace tessara
