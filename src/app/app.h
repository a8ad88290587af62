#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/io/clock.h"
#include "host/local_host.h"
#include "platform/outside.h"
#include "platform/settings.h"

namespace tessara {

class Platform;

struct AppOptions {
  Settings settings;
  std::filesystem::path dataFolder;
  std::filesystem::path servicesFolder;
  Vec2 screenSize{1280, 720};
  std::uint64_t seed = 1;
};

// One device with the game on it: its clock, its network and its web host, and the game's current launch, if any.
// With a simulated clock there is no sound, and the host is called without a socket.
class App {
 public:
  App(AppOptions options, Clock clock);
  ~App();

  void launch();
  void quit();
  // Ends the launch with no callback.
  void kill();
  bool running() const { return engine_ != nullptr; }
  // The web host; with a simulated clock it can be told how to deliver its next answers.
  LocalHost& host() { return host_; }

  AppOptions options;
  Clock clock;
  Network network;
  Outside outside;

 private:
  LocalHost host_;
  std::unique_ptr<HostServer> server_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Platform> platform_;
  int launches_ = 0;
};

}  // namespace tessara
