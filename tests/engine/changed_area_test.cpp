// Drawing only what changed must show every frame exactly as drawing it whole would.
#include <SDL.h>

#include "drive/bot.h"
#include "engine/media/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/viewport.h"
#include "support/game_test.h"

namespace tessara {
namespace {

// The same frames drawn twice on the software renderer, whole and by area, on screens of the largest size used.
class TwoWays {
 public:
  static constexpr int kWidth = 800, kHeight = 450;

  TwoWays() : byArea_(Redraw::ByArea, {kWidth, kHeight}) {}

  // Draws the frame both ways, as the window would: not at all when it looks as it did. Fails at the first frame
  // that differs.
  void frame() {
    if (auto names = scenes().names(); names != scenes_) {
      scenes_ = std::move(names);
      if (whole_) whole_->renderer.scenesChanged();
      byArea_.renderer.scenesChanged();
    }
    DrawList list;
    paintScenes(list);
    if (list == last_) return;
    // The whole frame is drawn on a screen of the window's size, as SDL treats the screen's edges in a way of its own.
    const int width = static_cast<int>(viewport().pixels.x), height = static_cast<int>(viewport().pixels.y);
    if (!whole_ || whole_->width() != width || whole_->height() != height)
      whole_ = std::make_unique<Screen>(Redraw::Whole, viewport().pixels);
    whole_->draw(list);
    byArea_.draw(list);
    ++drawn_;
    const auto pixel = [](const Screen& screen, int x, int y) {
      return static_cast<const std::uint32_t*>(screen.surface->pixels)[y * screen.width() + x] & 0xffffff;
    };
    long differing = 0;
    std::string first;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (pixel(*whole_, x, y) == pixel(byArea_, x, y)) continue;
        if (differing++ == 0)
          first = fmt::format("{},{}: {:06x} against {:06x}", x, y, pixel(*whole_, x, y), pixel(byArea_, x, y));
      }
    }
    std::string boxes;
    for (const PixelBox& box : byArea_.renderer.lastDrawn())
      boxes += fmt::format(" [{},{} {},{}]", box.left, box.top, box.right, box.bottom);
    ASSERT_EQ(differing, 0) << "frame " << drawn_ << " in " << scenes().activeName() << ", first at " << first
                            << ", drawn" << boxes;
    if (byArea_.renderer.lastDrawn().size() == 1 && byArea_.renderer.lastDrawn()[0].area() == long{width} * height)
      ++drawnWhole_;
    last_ = std::move(list);
  }

  long drawn() const { return drawn_; }
  long drawnWhole() const { return drawnWhole_; }

 private:
  using Redraw = Renderer::Redraw;
  struct Screen {
    Screen(Redraw redraw, Vec2 size)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                 SDL_PIXELFORMAT_RGB888),
                  SDL_FreeSurface),
          target(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
          renderer(target.get(), redraw) {}
    int width() const { return surface->w; }
    int height() const { return surface->h; }
    void draw(const DrawList& list) {
      renderer.draw(list, viewport());
      SDL_RenderFlush(target.get());
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target;
    Renderer renderer;
  };

  std::unique_ptr<Screen> whole_;
  Screen byArea_;
  std::vector<std::string> scenes_;
  DrawList last_;
  long drawn_ = 0, drawnWhole_ = 0;
};

class ChangedAreaTest : public GameTest {
 protected:
  ChangedAreaTest() {
    game.afterFrame = [this] {
      if (comparing) ways.frame();
      if (testing::Test::HasFatalFailure()) throw DriveError("the frames differ");
    };
  }
  // After each launch, which makes the screen anew.
  static void fillTheScreen() { viewport().pixels = {TwoWays::kWidth, TwoWays::kHeight}; }

  TwoWays ways;
  bool comparing = true;
};

TEST_F(ChangedAreaTest, RoomsLevelsAndTheShopLookTheSameEitherWay) {
  holdBackDeals(game);
  game.launch();
  fillTheScreen();
  Bot bot(game);
  bot.play(2);  // the intro, scene changes, levels won and their wipes, the first room
  bot.returnToPlay();
  game.press("Shuffle");
  game.wait(2);

  game.relaunch();  // a room left alone: rays, shines and countdowns
  fillTheScreen();
  while (!game.hasButton("Home") || !game.hasButton("Play")) bot.step();
  game.wait(4);
  game.open("Store", true);  // a popup over the room, and its list scrolled
  game.wait(1.5);
  const Vec2 middle = viewport().pixels / 2;
  game.drag({middle, middle + Vec2{0, 120}, middle + Vec2{0, 240}});
  game.wait(1);
  game.back();
  game.wait(1);

  viewport().pixels = {640, 450};  // a narrower window
  game.wait(1);
  fillTheScreen();
  game.wait(1);

  EXPECT_GT(ways.drawn(), 300);
  EXPECT_LT(ways.drawnWhole() * 2, ways.drawn());  // most were drawn in part
}

}  // namespace
}  // namespace tessara
