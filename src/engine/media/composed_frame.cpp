/*
 * Keeps a software renderer, the surface it draws into and the texture that carries it to the
 * window, all of one size. The caller draws with what composer returns, and put then hands the
 * changed boxes to GlCopy. When a piece cannot be made, composer returns null and put does
 * nothing.
 */
#include "engine/media/composed_frame.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/media/gl_copy.h"

namespace tessara {

ComposedFrame::ComposedFrame(SDL_Renderer* window)
    : window_(window),
      picture_(nullptr, SDL_FreeSurface),
      composer_(nullptr, SDL_DestroyRenderer),
      uploaded_(nullptr, SDL_DestroyTexture) {}

ComposedFrame::~ComposedFrame() = default;

bool ComposedFrame::needsNew(int width, int height) const { return !composer_ || width != width_ || height != height_; }

SDL_Renderer* ComposedFrame::composer(int width, int height) {
  if (!needsNew(width, height)) return composer_.get();
  // Users go before what they use: the copy before its texture, the renderer before its surface.
  copy_.reset();
  uploaded_.reset();
  composer_.reset();
  picture_.reset();
  width_ = std::max(1, width), height_ = std::max(1, height);
  // The format of the software renderer's own window, whose rounding of blended pixels it then shares.
  picture_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888));
  if (picture_) composer_.reset(SDL_CreateSoftwareRenderer(picture_.get()));
  uploaded_.reset(SDL_CreateTexture(window_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width_, height_));
  if (composer_ && uploaded_) copy_ = GlCopy::make(window_, uploaded_.get(), width_, height_);
  // An empty composer_ also makes needsNew true, so the next call tries again.
  if (!copy_) {
    uploaded_.reset();
    composer_.reset();
    return nullptr;
  }
  return composer_.get();
}

void ComposedFrame::put(const std::vector<ShownBox>& boxes, bool whole) {
  if (!composer_) return;
  // Both renderers queue their draws: the picture must be complete before it is read, and SDL's
  // own window calls must go ahead of the raw OpenGL ones.
  SDL_RenderFlush(composer_.get());
  SDL_RenderFlush(window_);
  copy_->put(picture_->pixels, picture_->pitch, boxes, whole);
}

}  // namespace tessara
