#include "engine/media/window.h"

#include <SDL.h>

#include <cstdlib>
#include <thread>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/media/gl_copy.h"
#include "engine/media/pictures.h"
#include "engine/media/renderer.h"
#include "engine/media/show_part.h"
#include "engine/scene/canvas.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/viewport.h"

namespace tessara {

Window::Window(const std::string& title, Vec2 size, bool fullscreen) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Where OpenGL draws on the processor, the frame is composed by SDL and OpenGL only copies the changed boxes, for
  // which Mesa's llvmpipe would wake a thread of its own for each core at every frame: that costs more than the copy.
  // The driver reads the number when OpenGL starts; a number set before is kept, and other drivers ignore it.
  if (const char* named = SDL_getenv("SDL_RENDER_DRIVER"); named && std::string_view(named) == "opengl")
    setenv("LP_NUM_THREADS", "0", 0);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // With no display SDL falls back on a driver that shows nothing, which is only wanted when it is asked for.
  if (!started || (!SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"))
    throw WindowError("no display to open a window on");
  leaveOutDepthBuffer();
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                             static_cast<int>(size.y), flags);
  if (window_) target_ = SDL_CreateRenderer(window_, -1, 0);
  // OpenGL drawn on the processor takes about three times as long as SDL's own software renderer to draw and show the
  // same few boxes, so a window left to choose takes the software renderer there, whose own pixels are then shown
  // straight rather than through OpenGL again.
  const char* const asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (target_ && (!asked || !*asked) && drawsOnProcessor(target_)) {
    SDL_DestroyRenderer(target_);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!target_) target_ = SDL_CreateRenderer(window_, -1, 0);
  }
  SDL_RendererInfo info{};
  if (!target_ || SDL_GetRendererInfo(target_, &info) != 0)
    throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
  logInfo("Drawing with SDL's {} renderer", info.name);
  SDL_SetWindowMinimumSize(window_, 480, 270);
  renderer_ = std::make_unique<Renderer>(target_);
}

Window::~Window() {
  renderer_.reset();
  SDL_DestroyRenderer(target_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::pixels() const {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(target_, &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

void Window::setIcon(const std::string& picture) {
  auto bitmap = pictures().decode(picture);
  if (!bitmap) return;
  bitmap->unpremultiply();
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(bitmap->pixels.data(), bitmap->width, bitmap->height, 32,
                                                         bitmap->width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::run() {
  lastFrame_ = Time::now();
  while (!engine().quitRequested()) runFrame();
}

float Window::runFrame() {
  constexpr auto kFrame = std::chrono::microseconds(16'667);
  constexpr float kLongestFrame = 0.1f;  // after a hitch, animations go on from where they were
  const auto now = Time::now();
  const float delta =
      std::min(kLongestFrame, std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  viewport().pixels = pixels();
  engine().frame(delta);
  if (minimised_) {
    SDL_WaitEventTimeout(nullptr, 500);
  } else {
    draw();
    std::this_thread::sleep_until(now + kFrame);
  }
  return delta;
}

void Window::draw() {
  if (!engine().readyToDraw()) return;
  if (auto names = scenes().names(); names != scenesShown_) {
    scenesShown_ = std::move(names);
    renderer_->scenesChanged();
  }
  DrawList list;
  list.items.reserve(shown_.items.size());  // grown once, not step by step in every frame
  paintScenes(list);
  if (std::exchange(stale_, false))
    renderer_->drawWholeNext();
  else if (list == shown_)
    return;
  renderer_->draw(list, viewport());
  renderer_->show();
  if (!renderer_->lastDrawn().empty()) ++framesDrawn_;  // not one whose changes were all covered
  shown_ = std::move(list);
}

Vec2 Window::toScreen(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  return Vec2{static_cast<float>(x) / width, 1 - static_cast<float>(y) / height} * pixels();
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return engine().requestQuit();
    case SDL_WINDOWEVENT:
      return handleWindowEvent(event.window.event);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      stale_ = true;
      return;
    case SDL_MOUSEMOTION:
      return input().feedMove(toScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      if (event.type == SDL_MOUSEBUTTONUP) return input().feedRelease(toScreen(event.button.x, event.button.y));
      return input().feedPress(toScreen(event.button.x, event.button.y));
    case SDL_TEXTINPUT:
      return input().feedText(event.text.text);
    case SDL_KEYDOWN:
      if (event.key.keysym.sym != SDLK_ESCAPE) return input().feedKey(SDL_GetKeyName(event.key.keysym.sym));
      if (!event.key.repeat) input().feedBack();
  }
}

void Window::handleWindowEvent(int kind) {
  stale_ = true;
  if (kind == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised_, true)) engine().suspend();
  const bool back =
      kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN;
  if (back && std::exchange(minimised_, false)) engine().resume();
}

}  // namespace tessara
