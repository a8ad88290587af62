#pragma once

#include <map>
#include <memory>

#include "engine/media/bitmap.h"
#include "engine/media/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tessara {

struct PictureInfo;
struct Viewport;

// Draws a frame with SDL. Pictures and texts become textures at the size they are shown, and are let go when unused.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* target) : target_(target) {}

  void draw(const DrawList& list, const Viewport& view);
  // Called when the loaded scenes change: the next frame drawn lets go of the pictures it does not show.
  void scenesChanged() { scenesChanged_ = true; }

 private:
  struct Texture {
    std::shared_ptr<SDL_Texture> handle;
    Vec2 pixels;
    Rect place;  // of a text, in its box
    long lastUsed = 0;
  };

  Texture upload(Bitmap bitmap) const;
  const Texture& textureOf(const std::string& picture, const PictureInfo& info, float zoom);
  const Texture& textureOf(const TextBlock& block);
  void drawPicture(const DrawItem& item, const PictureUse& use);
  void drawSliced(const DrawItem& item, const Texture& texture, const PictureInfo& info, float sliceScale);
  void drawFan(const DrawItem& item, const Texture& texture, Rect rect, float share);
  void copy(const DrawItem& item, const Texture& texture, Rect source, Rect rect);
  void setClip(Rect clip);
  void letGoOfUnseen(const DrawList& list);
  void evict();
  static bool isLarge(const Texture& texture) { return texture.pixels.x * texture.pixels.y > 400 * 400; }

  SDL_Renderer* target_;
  std::map<std::pair<std::string, int>, Texture> pictures_;
  std::multimap<std::string, std::pair<TextBlock, Texture>> texts_;
  Texture white_;
  float pixelsPerUnit_ = 0;
  float height_ = 0;
  long frame_ = 0;
  bool scenesChanged_ = false;
};

// What the player sees now, drawn without a window.
Bitmap captureScreen();

}  // namespace tessara
