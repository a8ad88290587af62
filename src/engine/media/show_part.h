#pragma once

#include <functional>

struct SDL_Renderer;

namespace tessara {

// Shows a box of the window's back buffer, leaving the back buffer and the rest of the window as they are: in pixels,
// from the top left.
using ShowPart = std::function<void(int left, int top, int width, int height)>;

// A way to show part of a window, where showing the whole costs as much as drawing it: the software renderer's
// window, and OpenGL drawn on the processor on X11. Empty elsewhere, where the window is shown whole.
ShowPart findShowPart(SDL_Renderer* target);

// Whether the renderer is OpenGL whose driver draws on the processor, as Mesa's llvmpipe does.
bool drawsOnProcessor(SDL_Renderer* target);

}  // namespace tessara
