#pragma once

#include <memory>
#include <vector>

#include "engine/media/show_part.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tessara {

// Asks that OpenGL windows opened from now on have no depth buffer, which flat pictures never use: Mesa's llvmpipe
// copies a texture straight (see GlCopy) only into a framebuffer without one.
void leaveOutDepthBuffer();

// Copies boxes of a picture kept by the processor into an OpenGL window's back buffer, through a texture of the
// picture's size, in one draw that does nothing but take each pixel from the texture. OpenGL drawn on the processor
// then copies the pixels rather than shading each one, and takes an upload as it is, since the texture keeps the
// picture's own order of bytes; SDL's own texture and draw convert the bytes in each upload and shade each pixel.
class GlCopy {
 public:
  // None where the window's OpenGL lacks what the copy needs. The texture is SDL's, of the window's renderer, and is
  // given storage of the picture's order of bytes; it must outlive the copy.
  static std::unique_ptr<GlCopy> make(SDL_Renderer* window, SDL_Texture* texture, int width, int height);
  ~GlCopy();
  GlCopy(const GlCopy&) = delete;
  GlCopy& operator=(const GlCopy&) = delete;

  // Uploads these boxes of the picture, 32 bits a pixel with blue in the lowest byte, and copies them to the same
  // place in the back buffer, or the whole texture with them, leaving the state that SDL keeps of OpenGL as it was.
  void put(const void* pixels, int pitch, const std::vector<ShownBox>& boxes, bool whole);

  struct Calls;

 private:
  GlCopy(SDL_Renderer* window, SDL_Texture* texture, int width, int height, std::unique_ptr<Calls> calls,
         unsigned program);

  SDL_Renderer* window_;
  SDL_Texture* texture_;
  int width_, height_;
  std::unique_ptr<Calls> calls_;
  unsigned program_;
};

}  // namespace tessara
