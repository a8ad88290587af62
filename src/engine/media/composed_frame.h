#pragma once

#include <memory>
#include <vector>

#include "engine/media/show_part.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tessara {

class GlCopy;

// OpenGL drawn on the processor wakes its driver's threads for each frame it draws, and takes several times as long as
// SDL's software renderer to draw the same boxes. There a frame is composed by the software renderer, in a picture
// kept from frame to frame, and OpenGL only puts the boxes that changed on the window: uploaded into one texture, kept
// as long as the picture, and copied from there into the back buffer (see GlCopy).
class ComposedFrame {
 public:
  explicit ComposedFrame(SDL_Renderer* window);
  ~ComposedFrame();

  // Whether a frame of this size needs a new picture, and with it a new software renderer: the textures made on the
  // old one go first.
  bool needsNew(int width, int height) const;
  // The software renderer that composes a frame of this size, made anew when the size changes; none when there is no
  // memory for it.
  SDL_Renderer* composer(int width, int height);
  // Puts these changed boxes of the composed frame in the window's back buffer, or the whole frame with them when its
  // back buffer does not keep what it held.
  void put(const std::vector<ShownBox>& boxes, bool whole);
  // The composed picture's own pixels, which the composer draws into.
  SDL_Surface* picture() const { return picture_.get(); }

 private:
  SDL_Renderer* window_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> composer_;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> uploaded_;
  std::unique_ptr<GlCopy> copy_;  // goes before the texture it copies through
};

}  // namespace tessara
