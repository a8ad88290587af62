#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "drive/board.h"
#include "drive/sight.h"
#include "engine/io/store.h"

namespace tessara {

struct DriveError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Runs the real game without a window, on simulated time at 60 frames a second, and touches it as a player would.
// Whatever fails throws a DriveError, an error that escaped one of the game's callbacks included.
class Driver {
 public:
  // Folders left empty are temporary ones.
  explicit Driver(AppOptions options = {}, DateTime start = *DateTime::of(2030, 1, 1, 10), TimeSpan zone = {});
  ~Driver();

  // The store, before or after launch.
  void set(const std::string& key, Store::Value value);
  std::optional<Store::Value> get(const std::string& key);
  int getInt(const std::string& key, int fallback = 0);
  std::string getText(const std::string& key);

  void launch();
  void quit();
  void kill();
  void relaunch();  // a kill and a launch
  void open(const std::string& scene, bool additive = false);

  void frame();
  void wait(double seconds);
  // Fails, naming what was waited for and what the screen shows, after `limit` seconds.
  void waitUntil(const std::function<bool()>& condition, const std::string& what, double limit = 30);
  void waitForButton(const std::string& name, double limit = 30);
  void waitForScene(const std::string& name, double limit = 30);
  // Moves the clocks on: in the background when the game runs, and simply so when it does not.
  void background(double seconds);

  // A button goes by its unique name, or by its node's name, which picks the first of several.
  bool hasButton(const std::string& name);
  bool hasScene(const std::string& name);
  bool hasText(const std::string& part);
  void tap(const std::string& name);
  // Waits for the button to be reachable and at rest, and taps it.
  void press(const std::string& name, double limit = 30);
  // Places are screen pixels, from the bottom left.
  void tapAt(Vec2 place);
  void drag(const std::vector<Vec2>& path);
  void back();
  void key(const std::string& name);
  void type(const std::string& text);
  void extraFingers(int count);

  // The word board's layer in play.
  SeenBoard board();
  void waitForBoard(double limit = 30);
  // Waits for the board to take touches, and drags along the word.
  void trace(const std::string& word);

  void network(bool online) { app.network.online = online; }
  void next(const std::string& service, const std::string& outcome);
  // The web host's next answer to a target that holds `part`: "stall", "trickle" or "drop".
  void host(const std::string& how, const std::string& part);
  // The analytics events since the last call.
  std::vector<Json> events();
  void shot(const std::filesystem::path& file);
  // One line on what is showing, for failure messages.
  std::string describeScreen();

  long frames() const { return frames_; }
  // Called around each frame.
  std::function<void()> beforeFrame, afterFrame;

 private:
  struct Scratch {
    Scratch();
    ~Scratch();
    AppOptions fill(AppOptions options) const;
    std::filesystem::path folder;
  } scratch_;

 public:
  App app;

 private:
  std::optional<SeenButton> findButton(const std::string& name);
  void withStore(const std::function<void(Store&)>& use);
  void requireRunning() const;
  void throwReportedErrors();

  std::vector<std::string> errors_;
  long frames_ = 0;
};

}  // namespace tessara
