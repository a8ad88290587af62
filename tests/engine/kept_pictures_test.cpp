// What the renderer keeps of the pictures it draws, beside what it shows.
#include <SDL.h>
#include <fmt/format.h>

#include "engine/media/pictures.h"
#include "engine/media/renderer.h"
#include "engine/scene/viewport.h"
#include "support/game_test.h"

namespace tessara {
namespace {

// SDL's software renderer on a screen of the reference size, where a picture's canvas units are its pixels.
class KeptPicturesTest : public GameTest {
 protected:
  KeptPicturesTest() {
    game.launch();
    viewport().pixels = Viewport::kReference;
  }

  // The picture whole, its top left at the screen's, at `scale` times its size, cut by `clip` (screen pixels, y up).
  static DrawItem item(const std::string& name, Vec2 scale = {1, 1}, Rect clip = {{-1e4f, -1e4f}, {1e4f, 1e4f}}) {
    const Vec2 size = pictures().info(name).value().size;
    const Transform toScreen{{scale.x, 0}, {0, scale.y}, {0, Viewport::kReference.y - size.y * scale.y}};
    return {PictureUse{name}, toScreen, {{}, size}, {1, 1, 1, 1}, clip};
  }
  // In a frame of its own, as pictures out of sight are told by the frame they were last drawn in.
  Renderer::Kept draw(std::vector<DrawItem> items) {
    game.wait(0.02);
    DrawList list;
    list.items = std::move(items);
    renderer.draw(list, viewport());
    return renderer.kept();
  }

  const int width = static_cast<int>(Viewport::kReference.x), height = static_cast<int>(Viewport::kReference.y);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target{SDL_CreateSoftwareRenderer(surface.get()),
                                                                      SDL_DestroyRenderer};
  Renderer renderer{target.get(), Renderer::Redraw::Whole};
};

// A backdrop larger than the screen crosses its edges, so a scaled one is copied from a kept copy of its shown size.
// Shown at its own size, give or take a fraction of a pixel, it is copied as it is, and a copy would repeat it.
TEST_F(KeptPicturesTest, AScaledCopyIsKeptOnlyOfAPictureShownAtAnotherSize) {
  const std::string backdrop = "backgrounds/menu";  // 2400x1440
  const struct {
    const char* what;
    Vec2 scale;
    long copies;
  } cases[] = {
      {"at its size", {1, 1}, 0},
      {"a fraction of a pixel wider", {2400.3f / 2400, 1440.2f / 1440}, 0},
      {"at nine tenths", {0.9f, 0.9f}, 2160L * 1296 * 4},
  };
  for (const auto& each : cases) {
    const Renderer::Kept kept = draw({item(backdrop, each.scale)});
    EXPECT_EQ(kept.pictures, 2400L * 1440 * 4) << each.what;
    EXPECT_EQ(kept.copies, each.copies) << each.what;
  }
}

// A list scrolled from end to end shows each of its cards in turn; those out of sight are not all kept.
TEST_F(KeptPicturesTest, PicturesOutOfSightAreKeptUpToTheirCap) {
  std::vector<DrawItem> cards;
  for (int story = 1; story <= 22; ++story) cards.push_back(item(fmt::format("rooms/Story{}/card_after", story)));
  const long card = 768L * 432 * 4;
  const long allCards = draw(cards).pictures;
  EXPECT_EQ(allCards, 22 * card);
  const long one = draw({cards.back()}).pictures - card;
  EXPECT_LE(one, 4 << 20);
  EXPECT_GE(one, 2 * card);  // what came into sight last may well come back
  EXPECT_LE(draw({}).pictures, 4 << 20);
}

// Beside what moves, a scaled picture is drawn again as it was in each frame: once it has been drawn so for a second,
// it is copied from a kept copy at its shown size rather than scaled anew. One whose size changes in each frame is not.
TEST_F(KeptPicturesTest, AScaledPictureDrawnAgainBesideWhatMovesIsScaledOnce) {
  Renderer byArea{target.get(), Renderer::Redraw::ByArea};
  int frames = 0;
  const auto frame = [&](float scale) {
    game.wait(0.02);
    // A flat colour beneath the picture, which changes in each frame.
    const DrawItem moving{PictureUse{},
                          {{300, 0}, {0, 300}, {0, Viewport::kReference.y - 300}},
                          {{}, {1, 1}},
                          {static_cast<float>(++frames % 50) / 50, 0.3f, 0.2f, 1},
                          {{-1e4f, -1e4f}, {1e4f, 1e4f}}};
    DrawList list;
    list.items = {moving, item("fx/sparkle", {scale, scale})};
    byArea.draw(list, viewport());
    return byArea.kept().copies;
  };
  EXPECT_EQ(frame(0.9f), 0);                                                    // the first frame, drawn whole
  for (int drawn = 1; drawn < 60; ++drawn) ASSERT_EQ(frame(0.9f), 0) << drawn;  // drawn in part
  const long copy = frame(0.9f);
  EXPECT_GT(copy, 0);
  EXPECT_EQ(frame(0.9f), copy);
  for (int drawn = 0; drawn < 70; ++drawn)
    ASSERT_EQ(frame(0.8f - static_cast<float>(drawn) / 200), 0) << drawn;  // a tween
}

// Over a still backdrop, a large part that changes in every frame and another beneath it that changes in every other
// frame, as twinkles over turning rays do: the backdrop alone stays the same throughout, and is kept to draw from.
// With the lower part still too, both are kept.
TEST_F(KeptPicturesTest, TheStillItemsBeneathAreKeptBeneathPartsThatMoveAtDifferentRates) {
  const auto flat = [](Vec2 at, float side, float shade) {
    return DrawItem{
        PictureUse{}, {{side, 0}, {0, side}, at}, {{}, {1, 1}}, {shade, 0.3f, 0.2f, 1}, {{-1e4f, -1e4f}, {1e4f, 1e4f}}};
  };
  for (const bool lowerMoves : {false, true}) {
    Renderer byArea{target.get(), Renderer::Redraw::ByArea};
    for (int frame = 0; frame < 70; ++frame) {
      game.wait(0.02);
      const float lower = lowerMoves ? static_cast<float>(frame / 2 % 20) / 20 : 0.5f;
      DrawList list;
      list.items = {flat({}, 2000, 0.1f), flat({100, 100}, 400, lower),
                    flat({300, 300}, 400, static_cast<float>(frame % 20) / 20)};
      byArea.draw(list, viewport());
    }
    EXPECT_EQ(byArea.itemsKeptBeneath(), lowerMoves ? 1u : 2u) << lowerMoves;
  }
}

}  // namespace
}  // namespace tessara
