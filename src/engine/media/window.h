#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/media/draw_list.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace tessara {

class Renderer;

struct WindowError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The desktop window, standing in for a phone's screen: the mouse is the finger, Escape the back key, and minimising
// is going to the background.
class Window {
 public:
  Window(const std::string& title, Vec2 size, bool fullscreen);
  ~Window();

  Vec2 pixels() const;
  void setIcon(const std::string& picture);
  // Runs the engine's frames, 60 a second, until the window is closed or the game asks to quit.
  void run();
  // One of those frames, and the wait for the next. Gives the seconds by which it moved the game on.
  float runFrame();
  // Draws the scenes, unless they look as they did.
  void draw();
  long framesDrawn() const { return framesDrawn_; }

 private:
  using Time = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void handleWindowEvent(int kind);
  Vec2 toScreen(int x, int y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  DrawList shown_;
  std::vector<std::string> scenesShown_;
  Time::time_point lastFrame_ = Time::now();
  long framesDrawn_ = 0;
  bool stale_ = true;
  bool minimised_ = false;
};

}  // namespace tessara
