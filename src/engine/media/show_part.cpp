#include "engine/media/show_part.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <string_view>

namespace tessara {

namespace {

// The software renderer draws straight into the window's own pixels, which stay from frame to frame until a resize.
ShowPart windowSurfacePart(SDL_Window* window) {
  return [window](const std::vector<ShownBox>& boxes) {
    std::vector<SDL_Rect> rects;
    for (const ShownBox& box : boxes) rects.push_back({box.left, box.top, box.width, box.height});
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  };
}

ShownBox hullOf(const ShownBox& one, const ShownBox& other) {
  const int left = std::min(one.left, other.left), top = std::min(one.top, other.top);
  const int right = std::max(one.left + one.width, other.left + other.width);
  const int bottom = std::max(one.top + one.height, other.top + other.height);
  return {left, top, right - left, bottom - top};
}

long areaOf(const ShownBox& box) { return static_cast<long>(box.width) * box.height; }

// OpenGL drawn on the processor waits for the window system at each box it shows, while the window system copies the
// pixels itself: two boxes are shown as one where that adds at most 256x256 pixels.
constexpr long kShowAllowance = 256 * 256;

}  // namespace

std::vector<ShownBox> joinedBoxes(std::vector<ShownBox> boxes, long allowance) {
  while (boxes.size() > 1) {
    std::size_t first = 0, second = 1;
    long cheapest = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const long added = areaOf(hullOf(boxes[i], boxes[j])) - areaOf(boxes[i]) - areaOf(boxes[j]);
        if (added < cheapest) cheapest = added, first = i, second = j;
      }
    }
    if (cheapest > allowance) break;
    boxes[first] = hullOf(boxes[first], boxes[second]);
    boxes.erase(boxes.begin() + static_cast<long>(second));
  }
  return boxes;
}

bool drawsOnProcessor(SDL_Renderer* target) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(target, &info) != 0 || std::string_view(info.name) != "opengl") return false;
  using Name = const unsigned char* (*)(unsigned);
  const auto name = reinterpret_cast<Name>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kRenderer = 0x1F01;
  const auto* const drawnBy = name ? name(kRenderer) : nullptr;
  std::string driver(drawnBy ? reinterpret_cast<const char*>(drawnBy) : "");
  std::ranges::transform(driver, driver.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "software"},
                             [&](std::string_view each) { return driver.find(each) != std::string::npos; });
}

ShowPart findShowPart(SDL_Renderer* target) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(target, &info) != 0) return {};
  SDL_Window* const window = SDL_RenderGetWindow(target);
  if (std::string_view(info.name) == "software") return window ? windowSurfacePart(window) : ShowPart{};
  // A graphics card shows the whole window for nothing, and in step with the display.
  if (!drawsOnProcessor(target)) return {};
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!window || !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
  // OpenGL on X11 may go through EGL rather than GLX, and then has no such call.
  using CurrentContext = void* (*)();
  using Extensions = const char* (*)(Display*, int);
  using CopySubBuffer = void (*)(Display*, unsigned long, int, int, int, int);
  const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!current || !current() || !extensions || !copy) return {};
  Display* const display = system.info.x11.display;
  const char* const supported = extensions(display, DefaultScreen(display));
  if (!supported || std::string_view(supported).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return {};
  const unsigned long drawable = system.info.x11.window;
  return [target, display, drawable, copy](const std::vector<ShownBox>& boxes) {
    int outputHeight = 0;
    SDL_GetRendererOutputSize(target, nullptr, &outputHeight);
    for (const ShownBox& box : joinedBoxes(boxes, kShowAllowance))
      copy(display, drawable, box.left, outputHeight - box.top - box.height, box.width, box.height);
  };
}

}  // namespace tessara
