#include "engine/media/composed_frame.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tessara {

namespace {

// All boxes go in one draw, as each draw costs the driver a pass of its own.
void copyAll(SDL_Renderer* window, SDL_Texture* texture, const std::vector<ShownBox>& boxes, int width, int height) {
  std::vector<SDL_Vertex> corners;
  std::vector<int> order;
  const SDL_Color white{255, 255, 255, 255};
  for (const ShownBox& box : boxes) {
    const int first = static_cast<int>(corners.size());
    for (const auto& [x, y] :
         {std::pair{box.left, box.top}, std::pair{box.left + box.width, box.top},
          std::pair{box.left + box.width, box.top + box.height}, std::pair{box.left, box.top + box.height}}) {
      const SDL_FPoint at{static_cast<float>(x), static_cast<float>(y)};
      corners.push_back({at, white, {at.x / static_cast<float>(width), at.y / static_cast<float>(height)}});
    }
    for (const int each : {0, 1, 2, 0, 2, 3}) order.push_back(first + each);
  }
  SDL_RenderGeometry(window, texture, corners.data(), static_cast<int>(corners.size()), order.data(),
                     static_cast<int>(order.size()));
}

}  // namespace

ComposedFrame::ComposedFrame(SDL_Renderer* window)
    : window_(window),
      picture_(nullptr, SDL_FreeSurface),
      composer_(nullptr, SDL_DestroyRenderer),
      uploaded_(nullptr, SDL_DestroyTexture) {}

ComposedFrame::~ComposedFrame() = default;

bool ComposedFrame::needsNew(int width, int height) const { return !composer_ || width != width_ || height != height_; }

SDL_Renderer* ComposedFrame::composer(int width, int height) {
  if (!needsNew(width, height)) return composer_.get();
  uploaded_.reset();
  composer_.reset();
  picture_.reset();
  width_ = std::max(1, width), height_ = std::max(1, height);
  // The format of the software renderer's own window, whose rounding of blended pixels it then shares.
  picture_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888));
  if (picture_) composer_.reset(SDL_CreateSoftwareRenderer(picture_.get()));
  uploaded_.reset(SDL_CreateTexture(window_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_));
  if (!composer_ || !uploaded_) {
    uploaded_.reset();
    composer_.reset();
    return nullptr;
  }
  SDL_SetTextureBlendMode(uploaded_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(uploaded_.get(), SDL_ScaleModeNearest);
  return composer_.get();
}

void ComposedFrame::put(const std::vector<ShownBox>& boxes, bool whole) {
  if (!composer_) return;
  SDL_RenderFlush(composer_.get());
  const auto* const pixels = static_cast<const Uint8*>(picture_->pixels);
  const int pitch = picture_->pitch;
  for (const ShownBox& box : boxes) {
    const SDL_Rect rect{box.left, box.top, box.width, box.height};
    SDL_UpdateTexture(uploaded_.get(), &rect, pixels + box.top * pitch + box.left * 4, pitch);
  }
  SDL_RenderSetClipRect(window_, nullptr);
  if (whole) {
    const SDL_Rect all{0, 0, width_, height_};
    SDL_RenderCopy(window_, uploaded_.get(), &all, &all);
    return;
  }
  copyAll(window_, uploaded_.get(), boxes, width_, height_);
}

}  // namespace tessara
