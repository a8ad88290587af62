#pragma once

#include <functional>
#include <vector>

struct SDL_Renderer;

namespace tessara {

// In pixels, from the top left.
struct ShownBox {
  int left = 0, top = 0, width = 0, height = 0;
};

// Joins the boxes, two at a time, while the hull of two adds at most this many pixels to theirs: for a step whose
// cost is mostly in each call rather than in each pixel.
std::vector<ShownBox> joinedBoxes(std::vector<ShownBox> boxes, long allowance);

// Shows boxes of the window's back buffer, leaving the back buffer and the rest of the window as they are. They go
// together, as each showing waits for the window system.
using ShowPart = std::function<void(const std::vector<ShownBox>& boxes)>;

// A way to show part of a window, where showing the whole costs as much as drawing it: the software renderer's
// window, and OpenGL drawn on the processor on X11. Empty elsewhere, where the window is shown whole.
ShowPart findShowPart(SDL_Renderer* target);

// Whether the renderer is OpenGL whose driver draws on the processor, as Mesa's llvmpipe does.
bool drawsOnProcessor(SDL_Renderer* target);

}  // namespace tessara
