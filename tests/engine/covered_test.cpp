// What an opaque part of a picture covers need not be drawn, and leaving it out must not change a pixel.
#include <SDL.h>

#include <cmath>

#include "engine/media/covered.h"
#include "engine/media/renderer.h"
#include "engine/scene/viewport.h"
#include "support/game_test.h"

namespace tessara {
namespace {

TEST(OpaqueCoreTest, GrowsFromTheMiddleAsFarAsThePixelsAreOpaque) {
  // 10x8, opaque but for a clear border a pixel wide, a clear notch in the top row, and a half-clear pixel.
  Bitmap bitmap(10, 8);
  for (int y = 1; y < 7; ++y)
    for (int x = 1; x < 9; ++x) bitmap.pixels[y * 10 + x] = 0xff336699;
  EXPECT_EQ(opaqueCore(bitmap, {{4, 3}, {6, 5}}), (Rect{{2, 2}, {8, 6}}));  // a pixel in from the opaque part
  bitmap.pixels[1 * 10 + 5] = 0x80336699;
  EXPECT_EQ(opaqueCore(bitmap, {{4, 3}, {6, 5}}), (Rect{{2, 3}, {8, 6}}));
  EXPECT_EQ(opaqueCore(bitmap, {{0, 0}, {10, 8}}), Rect{});  // not opaque where it starts from
  EXPECT_EQ(opaqueCore(bitmap, {{4, 3}, {5, 4}}).empty(), false);
}

TEST(OpaqueCoreTest, APictureKnownOpaqueGivesWhatLookingWouldGive) {
  Bitmap bitmap(10, 8);
  bitmap.pixels.assign(bitmap.pixels.size(), 0xff336699);
  for (const Rect inner : {Rect{{4, 3}, {6, 5}}, Rect{{0, 0}, {10, 8}}, Rect{{4.5f, 3}, {4.8f, 5}}})
    EXPECT_EQ(opaqueCore(bitmap, inner, true), opaqueCore(bitmap, inner)) << inner.min.x;
  EXPECT_EQ(opaqueCore(bitmap, {{0, 0}, {10, 8}}), (Rect{{1, 1}, {9, 7}}));
}

TEST(CoveredItemsTest, OnlyWhatACoreAboveHoldsWholeIsCovered) {
  const PixelBox panel{100, 100, 500, 400}, core{110, 110, 490, 390};
  const std::vector<PixelBox> boxes{
      {0, 0, 800, 450}, {200, 200, 300, 300}, {480, 200, 520, 300}, panel, {200, 200, 300, 300}, {}};
  const std::vector<PixelBox> cores{{0, 0, 800, 450}, {}, {}, core, {}, {}};
  // The backdrop's own core covers nothing above it; what lies over the panel stays; an empty box is not covered.
  EXPECT_EQ(coveredItems(boxes, cores), (std::vector<bool>{false, true, false, false, false, false}));
}

// Frames drawn on SDL's own drawing into a picture, and read back.
class CoveredDrawingTest : public GameTest {
 protected:
  static constexpr int kWidth = 800, kHeight = 450;

  CoveredDrawingTest() {
    game.launch();
    viewport().pixels = {kWidth, kHeight};
  }

  struct Screen {
    explicit Screen(Renderer::Redraw redraw)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
          target(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
          renderer(target.get(), redraw) {}
    std::vector<std::uint32_t> draw(const DrawList& list) {
      renderer.draw(list, viewport());
      std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
      SDL_RenderReadPixels(target.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), kWidth * 4);
      return pixels;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target;
    Renderer renderer;
  };

  static DrawItem item(std::string picture, Rect rect, Transform toScreen, Rect clip = {{}, {kWidth, kHeight}}) {
    return {PictureUse{std::move(picture)}, toScreen, rect, Color{1, 1, 1, 1}, clip};
  }
  static Transform turnedAt(Vec2 place, float degrees) {
    const float c = std::cos(radians(degrees)) * 0.6f, s = std::sin(radians(degrees)) * 0.6f;
    return {{c, s}, {-s, c}, place};
  }
  // Over a backdrop, turning rays that a panel covers whole, and a sparkle that lies half over its edge.
  static DrawList frame(float turn) {
    DrawList list;
    list.items.push_back(item("", {{}, {kWidth, kHeight}}, {}));
    list.items.push_back(item("fx/rays", {{-150, -150}, {150, 150}}, turnedAt({380, 230}, turn)));
    list.items.push_back(item("fx/sparkle", {{-40, -40}, {40, 40}}, turnedAt({98, 230}, turn)));
    list.items.push_back(item("ui/panel", {{-300, -180}, {300, 180}}, {{1, 0}, {0, 1}, {400, 225}}));
    return list;
  }
};

TEST_F(CoveredDrawingTest, WhatAPanelCoversIsLeftOutWithoutChangingAPixel) {
  // Cut into parts by clips through the rays and the sparkle, the panel covers neither whole, so both are drawn, and
  // then painted over.
  DrawList painted = frame(0);
  const DrawItem panel = painted.items.back();
  painted.items.pop_back();
  const float xs[] = {0, 98, 400, kWidth}, ys[] = {0, 230, kHeight};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 2; ++row) {
      painted.items.push_back(panel);
      painted.items.back().clip = {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
    }
  }
  const std::vector<std::uint32_t> leftOut = Screen(Renderer::Redraw::Whole).draw(frame(0)),
                                   paintedOver = Screen(Renderer::Redraw::Whole).draw(painted);
  long differing = 0;
  for (std::size_t i = 0; i < leftOut.size(); ++i) differing += leftOut[i] != paintedOver[i];
  EXPECT_EQ(differing, 0);
}

TEST_F(CoveredDrawingTest, RaysTurningUnderAPanelDrawNothing) {
  Screen screen(Renderer::Redraw::ByArea);
  screen.draw(frame(0));
  screen.draw(frame(10));
  // The sparkle that shows beside the panel still turns.
  ASSERT_EQ(screen.renderer.lastDrawn().size(), 1u);
  EXPECT_LT(screen.renderer.lastDrawn()[0].right, 200);
}

}  // namespace
}  // namespace tessara
