#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/media/bitmap.h"
#include "engine/media/draw_list.h"
#include "engine/media/show_part.h"
#include "engine/media/turned_picture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Surface;

namespace tessara {

class ComposedFrame;
struct PictureInfo;
struct Viewport;

// Pixels of the target, from the top left with y down, ends excluded.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  long area() const { return empty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
  PixelBox intersection(PixelBox o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  }
  PixelBox hull(PixelBox o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  bool overlaps(PixelBox o) const { return !intersection(o).empty(); }
  bool contains(PixelBox o) const { return intersection(o) == o; }
  bool operator==(const PixelBox&) const = default;
};

// The few boxes that cover what changed between two frames: what an item painted in the first and no longer paints
// the same way in the second, and what it paints in the second. Equal items in the same order are left out. The boxes
// do not overlap.
std::vector<PixelBox> changedArea(const std::vector<DrawItem>& before, const std::vector<PixelBox>& boxesBefore,
                                  const std::vector<DrawItem>& after, const std::vector<PixelBox>& boxesAfter);

// Draws a frame with SDL. Pictures and texts become textures at the size they are shown, and are let go when unused.
// By default a frame is drawn into a picture kept from the last one, only where it changed, and then shown whole. On
// SDL's software renderer the window's own pixels are that picture, and only what changed is shown. Where OpenGL draws
// on the processor, the frame is composed by the software renderer and only what changed is put on the window.
class Renderer {
 public:
  enum class Redraw { ByArea, Whole };

  explicit Renderer(SDL_Renderer* target, Redraw redraw = Redraw::ByArea);
  ~Renderer();

  void draw(const DrawList& list, const Viewport& view);
  // Puts the frame drawn last on the window. Nothing is shown when nothing changed.
  void show();
  // Called when the loaded scenes change: the next frame drawn lets go of the pictures it does not show.
  void scenesChanged() {
    scenesChanged_ = true;
    forgetBeneath();  // before the new scenes' pictures come
  }
  // The kept picture may have lost its pixels (a reset device, a window shown again): the next frame is drawn whole.
  void drawWholeNext() { wholeNext_ = true; }
  // The boxes drawn in the last frame.
  const std::vector<PixelBox>& lastDrawn() const { return drawn_; }
  // How many of the frame's bottom items are drawn from the picture of the still items beneath, rather than again.
  std::size_t itemsKeptBeneath() const { return beneath_ ? beneathCount_ : 0; }
  // The bytes of the pixels it keeps: pictures and texts at the sizes they are drawn at, and scaled copies of them.
  struct Kept {
    long pictures = 0, texts = 0, copies = 0;
  };
  Kept kept() const;

 private:
  struct Texture {
    std::shared_ptr<SDL_Texture> handle;
    Vec2 pixels;
    Rect place;  // of a text, in its box
    long lastUsed = 0;
    long serial = 0;
    float reach = 0;                      // of its pixels that are not clear, from its centre, in its pixels
    std::optional<std::uint32_t> colour;  // that all its pixels share
    Rect opaque;                          // of a picture, in its pixels: what it paints opaque, see opaqueCore
  };
  // A picture scaled to the size it is shown at.
  struct Stretched {
    Texture texture;
    long lastDrawn = 0;        // the frame
    TurnablePicture turnable;  // of one that is turned here
    int drawsInPart = 0;       // of one drawn whole in part of the screen, see drawnAtThisSize
  };
  using StretchPart = std::tuple<long, int, int, int, int>;        // the texture, and the part of it
  using StretchKey = std::pair<StretchPart, std::pair<int, int>>;  // and the size it is shown at

  // A picture is measured for turning, and for what it paints opaque.
  Texture upload(Bitmap bitmap, const PictureInfo* picture);
  const Texture& textureOf(const std::string& picture, const PictureInfo& info, float zoom);
  const Texture& textureOf(const TextBlock& block);
  const Texture& pictureTexture(const DrawItem& item, const PictureUse& use, const PictureInfo& info);
  PixelBox boxOf(const DrawItem& item, PixelBox& core);
  PixelBox coreOf(const DrawItem& item, const PictureUse& use, const PictureInfo& info, const Texture& texture) const;
  const DrawList& withoutCovered(const DrawList& list);
  void paint(const DrawList& list, PixelBox area);
  void keepStillBeneath(const DrawList& list, bool whole);
  std::uint32_t screenFormat() const;
  void paintItem(const DrawItem& item);
  void drawPicture(const DrawItem& item, const PictureUse& use);
  void drawSliced(const DrawItem& item, const Texture& texture, const PictureInfo& info, float sliceScale);
  void drawFan(const DrawItem& item, const Texture& texture, Rect rect, float share);
  void copy(const DrawItem& item, const Texture& texture, Rect source, Rect rect);
  bool copyStretched(const Texture& texture, const SDL_Rect& from, const SDL_Rect& to);
  bool copyGlow(const Texture& texture, const SDL_Rect& from, const SDL_Rect& to);
  bool drawnAtThisSize(const Texture& texture, const SDL_Rect& from, int width, int height);
  SDL_Texture* scaledCopy(const Texture& texture, const SDL_Rect& from, int width, int height);
  void copyTurned(const Texture& texture, const SDL_Rect& from, const SDL_FRect& to, double angle, bool flip);
  bool turnHere(const Texture& texture, const SDL_Rect& from, const SDL_FRect& to, double angle, bool flip);
  SDL_Surface* writablePixels() const;
  const Stretched* turnable(const Texture& texture, const SDL_Rect& from, int width, int height);
  void forgetStale(std::map<StretchKey, Stretched>::iterator made);
  void forgetOtherSizes(std::map<StretchKey, Stretched>::iterator made);
  PixelBox pixelsOf(Rect clip) const;
  void setClip(PixelBox clip);
  bool keepCanvas();
  void letGoOfUnseen(const DrawList& list);
  void forgetTextures();
  void putOnWindow();
  void evict();
  bool keptBeneath(long lastUsed) const { return beneath_ && lastUsed >= beneathMade_; }
  void forgetBeneath();
  void capUnseen();
  static bool isLarge(const Texture& texture) { return texture.pixels.x * texture.pixels.y > 400 * 400; }
  // A glow turned this large is sampled at half its size (see turnOntoHalved).
  static bool turnsHalved(const Texture& texture, float width, float height) {
    return texture.colour && std::min(width, height) >= kHalvedFrom;
  }
  static constexpr float kHalvedFrom = 400;
  static long bytesOf(const Texture& texture) { return static_cast<long>(texture.pixels.x * texture.pixels.y) * 4; }
  // Of pictures kept while no frame shows them: about seven cards of the story list.
  static constexpr long kMostUnseen = 4 << 20;

  SDL_Renderer* target_;  // that draws the frame
  SDL_Renderer* window_;  // that shows it
  Redraw redraw_;
  bool software_ = false;
  std::unique_ptr<ComposedFrame> composed_;  // outlives the textures made on its software renderer
  std::shared_ptr<SDL_Texture> canvas_;
  PixelBox screen_;
  std::map<std::pair<std::string, int>, Texture> pictures_;
  std::multimap<std::string, std::pair<TextBlock, Texture>> texts_;
  std::map<StretchKey, Stretched> stretched_;
  Texture white_;
  std::shared_ptr<SDL_Texture> turned_;  // a band of what a picture turned here is blended from
  int turnedWidth_ = 0;
  DrawList shown_, uncovered_;
  std::vector<PixelBox> shownBoxes_, boxes_, cores_, drawn_;
  PixelBox area_, itemClip_;  // of the pass, and of the item in it
  const DrawItem* painting_ = nullptr;
  float pixelsPerUnit_ = 0;
  float height_ = 0;
  long frame_ = 0;
  long serials_ = 0;
  int generation_ = -1;
  bool scenesChanged_ = false;
  bool wholeNext_ = true;
  ShowPart showPart_;
  // The frame's bottom items that stayed the same for a while, drawn over the backdrop once, so that a box drawn again
  // starts from them. Only the software renderer keeps it: there a copy costs little beside drawing them.
  std::shared_ptr<SDL_Texture> beneath_;
  std::size_t beneathCount_ = 0;  // of the items in it
  long beneathMade_ = 0;          // the frame
  long lastDraw_ = 0;             // the frame
  std::size_t steady_ = 0;        // of the bottom items, that have stayed the same for stillFor_ draws
  int stillFor_ = 0;              // draws in a row
  PixelBox keptScreen_;           // that the back buffer was drawn at
  bool glShownInPart_ = false;
};

// What the player sees now, drawn without a window.
Bitmap captureScreen();

}  // namespace tessara
