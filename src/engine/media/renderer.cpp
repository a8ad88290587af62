#include "engine/media/renderer.h"

#include <SDL.h>

#include "engine/media/pictures.h"
#include "engine/media/typesetter.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_time.h"
#include "engine/scene/viewport.h"

namespace tessara {
namespace {

Uint8 toByte(float share) { return static_cast<Uint8>(std::clamp(share, 0.f, 1.f) * 255 + 0.5f); }
int rounded(float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); }

// A part of `whole`, given from its top left with y down in a picture of this size.
Rect partOf(Rect whole, Rect part, Vec2 size) {
  const Vec2 scale{whole.width() / size.x, whole.height() / size.y};
  return {{whole.min.x + part.min.x * scale.x, whole.max.y - part.max.y * scale.y},
          {whole.min.x + part.max.x * scale.x, whole.max.y - part.min.y * scale.y}};
}

bool isSeen(const DrawItem& item) { return !item.toScreen.bounds(item.rect).intersection(item.clip).empty(); }

}  // namespace

void Renderer::draw(const DrawList& list, const Viewport& view) {
  if (std::exchange(pixelsPerUnit_, view.pixelsPerUnit()) != view.pixelsPerUnit()) {
    pictures_.clear();
    texts_.clear();
  }
  height_ = view.pixels.y;
  frame_ = gameTime().frame;
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, 0x2a, 0x1d, 0x5c, 255);
  SDL_RenderClear(target_);
  if (std::exchange(scenesChanged_, false)) letGoOfUnseen(list);
  for (const DrawItem& item : list.items) {
    if (!isSeen(item)) continue;
    setClip(item.clip);
    if (const auto* block = std::get_if<TextBlock>(&item.content)) {
      const Texture& texture = textureOf(*block);
      copy(item, texture, {{}, texture.pixels}, partOf(item.rect, texture.place, block->box));
    } else {
      drawPicture(item, std::get<PictureUse>(item.content));
    }
  }
  evict();
}

void Renderer::setClip(Rect clip) {
  const int left = rounded(clip.min.x), top = rounded(height_ - clip.max.y);
  const SDL_Rect box{left, top, rounded(clip.max.x) - left, rounded(height_ - clip.min.y) - top};
  SDL_RenderSetClipRect(target_, &box);
}

Renderer::Texture Renderer::upload(Bitmap bitmap) const {
  const bool opaque =
      std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](auto pixel) { return pixel >> 24 == 255; });
  if (!opaque) bitmap.unpremultiply();
  SDL_Texture* made =
      SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height);
  if (!made) return {};
  SDL_UpdateTexture(made, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  return {{made, SDL_DestroyTexture}, {bitmap.width, bitmap.height}};
}

// The node's own scale is left out of the zoom, so that a scale tween never needs a new texture.
const Renderer::Texture& Renderer::textureOf(const std::string& picture, const PictureInfo& info, float zoom) {
  const int halfOctaves = static_cast<int>(std::ceil(std::log2(std::clamp(zoom, 0.03f, 4.f)) * 2 - 0.01f));
  const auto [place, added] = pictures_.try_emplace({picture, halfOctaves});
  if (auto bitmap = added ? pictures().decode(picture) : std::nullopt) {
    const Vec2 wanted = info.trim.size() * pixelsPerUnit_ * std::exp2(static_cast<float>(halfOctaves) / 2);
    if (rounded(wanted.x) < bitmap->width)
      bitmap = bitmap->scaledTo(std::max(1, rounded(wanted.x)), std::max(1, rounded(wanted.y)));
    place->second = upload(std::move(*bitmap));
  }
  place->second.lastUsed = frame_;
  return place->second;
}

const Renderer::Texture& Renderer::textureOf(const TextBlock& block) {
  const auto [first, last] = texts_.equal_range(block.text);
  auto found = std::find_if(first, last, [&](const auto& each) { return each.second.first == block; });
  if (found == last) {
    DrawnText drawn = drawText(block, pixelsPerUnit_);
    found = texts_.emplace(block.text, std::pair(block, upload(std::move(drawn.bitmap))));
    found->second.second.place = drawn.place;
  }
  found->second.second.lastUsed = frame_;
  return found->second.second;
}

void Renderer::drawPicture(const DrawItem& item, const PictureUse& use) {
  if (use.name.empty()) {
    if (!white_.handle) {
      Bitmap white(2, 2);
      white.pixels.assign(4, 0xffffffff);
      white_ = upload(std::move(white));
      SDL_SetTextureScaleMode(white_.handle.get(), SDL_ScaleModeNearest);
    }
    return copy(item, white_, {{}, white_.pixels}, item.rect);
  }
  const auto info = pictures().info(use.name);
  if (!info) return;
  if (info->sliced()) return drawSliced(item, textureOf(use.name, *info, use.sliceScale), *info, use.sliceScale);
  const float zoom = std::max(item.rect.width() / info->size.x, item.rect.height() / info->size.y);
  const Texture& texture = textureOf(use.name, *info, zoom);
  const Rect rect = partOf(item.rect, info->trim, info->size);
  if (use.radialFill < 1) return drawFan(item, texture, rect, use.radialFill);
  copy(item, texture, {{}, texture.pixels}, rect);
}

void Renderer::drawSliced(const DrawItem& item, const Texture& texture, const PictureInfo& info, float sliceScale) {
  // Borders that do not fit shrink together, which keeps round ends round.
  const Vec2 borders = info.sliceTopLeft + info.sliceBottomRight;
  const float scale = std::min({sliceScale, item.rect.width() / borders.x, item.rect.height() / borders.y});
  const Vec2 density{texture.pixels.x / info.size.x, texture.pixels.y / info.size.y};
  const Vec2 from[] = {
      {}, info.sliceTopLeft * density, texture.pixels - info.sliceBottomRight * density, texture.pixels};
  const Vec2 to[] = {{}, info.sliceTopLeft * scale, item.rect.size() - info.sliceBottomRight * scale, item.rect.size()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect target{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
      if (target.empty()) continue;
      copy(item, texture, {{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}},
           partOf(item.rect, target, item.rect.size()));
    }
  }
}

void Renderer::drawFan(const DrawItem& item, const Texture& texture, Rect rect, float share) {
  const SDL_Color tint{toByte(item.tint.r), toByte(item.tint.g), toByte(item.tint.b), toByte(item.tint.a)};
  const auto vertex = [&](Vec2 unit) {
    const Vec2 place = item.toScreen(rect.centre() + rect.size() * unit / 2);
    return SDL_Vertex{{place.x, height_ - place.y}, tint, {(1 + unit.x) / 2, (1 - unit.y) / 2}};
  };
  const auto onEdge = [&](float turn) {
    const Vec2 direction{std::sin(radians(turn * 360)), std::cos(radians(turn * 360))};
    return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  std::vector<SDL_Vertex> fan;
  for (int eighth = 0; eighth < share * 8; ++eighth)
    fan.insert(fan.end(), {vertex({}), onEdge(eighth / 8.f), onEdge(std::min(share, (eighth + 1) / 8.f))});
  SDL_RenderGeometry(target_, texture.handle.get(), fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void Renderer::copy(const DrawItem& item, const Texture& texture, Rect source, Rect rect) {
  SDL_Texture* handle = texture.handle.get();
  if (!handle) return;
  SDL_SetTextureColorMod(handle, toByte(item.tint.r), toByte(item.tint.g), toByte(item.tint.b));
  SDL_SetTextureAlphaMod(handle, toByte(item.tint.a));
  const int left = rounded(source.min.x), top = rounded(source.min.y);
  const SDL_Rect from{left, top, std::max(1, rounded(source.max.x) - left), std::max(1, rounded(source.max.y) - top)};
  const Transform& map = item.toScreen;
  if (map.xAxis.y == 0 && map.yAxis.x == 0) {
    // Whole pixels keep text crisp and slices seamless.
    const Rect box = map.bounds(rect);
    const auto edge = [](float value) { return rounded(std::round(value * 64) / 64 + 0.004f); };
    SDL_Rect to{edge(box.min.x), edge(height_ - box.max.y)};
    const bool oneToOne = std::abs(box.width() - from.w) < 0.01f && std::abs(box.height() - from.h) < 0.01f;
    to.w = oneToOne ? from.w : edge(box.max.x) - to.x;
    to.h = oneToOne ? from.h : edge(height_ - box.min.y) - to.y;
    const int flip = (map.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (to.w > 0 && to.h > 0)
      SDL_RenderCopyEx(target_, handle, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const Vec2 centre = map(rect.centre()), size = rect.size() * Vec2{map.xAxis.length(), map.yAxis.length()};
  const SDL_FRect to{centre.x - size.x / 2, height_ - centre.y - size.y / 2, size.x, size.y};
  if (size.x < 1 || size.y < 1) return;
  SDL_RenderCopyExF(target_, handle, &from, &to, std::atan2(map.yAxis.x, map.yAxis.y) / radians(1), nullptr,
                    map.determinant() < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Before the first frame of new scenes decodes their pictures, those it does not show go, so that a change of scenes
// never holds the old scenes' pictures and the new ones' at once. What both scenes show stays.
void Renderer::letGoOfUnseen(const DrawList& list) {
  for (const DrawItem& item : list.items) {
    const auto* use = std::get_if<PictureUse>(&item.content);
    if (!use || !isSeen(item)) continue;
    for (auto each = pictures_.lower_bound({use->name, std::numeric_limits<int>::min()});
         each != pictures_.end() && each->first.first == use->name; ++each)
      each->second.lastUsed = frame_;
  }
  std::erase_if(pictures_, [&](const auto& each) { return each.second.lastUsed != frame_; });
}

// Runs after a draw, so a still screen keeps what it shows. Large pictures go soonest.
void Renderer::evict() {
  const auto stale = [&](const Texture& texture, long smallOnesKeptFor) {
    return frame_ - texture.lastUsed > (isLarge(texture) ? 120 : smallOnesKeptFor);
  };
  std::erase_if(pictures_, [&](const auto& each) { return stale(each.second, 1800); });
  std::erase_if(texts_, [&](const auto& each) { return stale(each.second.second, 60); });
}

Bitmap captureScreen() {
  Bitmap bitmap(rounded(viewport().pixels.x), rounded(viewport().pixels.y));
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                         SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target(SDL_CreateSoftwareRenderer(surface.get()),
                                                                      SDL_DestroyRenderer);
  DrawList list;
  paintScenes(list);
  Renderer renderer(target.get());
  renderer.draw(list, viewport());
  SDL_RenderFlush(target.get());
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
  return bitmap;
}

}  // namespace tessara
