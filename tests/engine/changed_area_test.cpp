// Drawing only what changed must show every frame exactly as drawing it whole would.
#include <SDL.h>

#include "drive/bot.h"
#include "engine/media/gl_copy.h"
#include "engine/media/renderer.h"
#include "engine/media/show_part.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/viewport.h"
#include "support/game_test.h"

namespace tessara {
namespace {

// The renderers a frame is drawn with: SDL's own drawing into a picture, or the default one in a hidden window, which
// with OpenGL needs a display. Where OpenGL draws on the processor, the frame is composed by SDL's own drawing there
// too, and only put on the window by OpenGL.
enum class Drawing { Software, Default };

// The same frames drawn twice, whole and by area, on screens of the largest size used.
class TwoWays {
 public:
  static constexpr int kWidth = 800, kHeight = 450;

  explicit TwoWays(Drawing drawing = Drawing::Software)
      : drawing_(drawing),
        byArea_(drawing, Redraw::ByArea, {kWidth, kHeight}),
        exact_(drawing == Drawing::Software || (byArea_.target && drawsOnProcessor(byArea_.target.get()))) {}

  // Whether the default renderer could open a window: there is no display.
  bool drawsAtAll() const { return byArea_.target != nullptr; }

  // Draws the frame both ways, as the window would: not at all when it looks as it did. Fails at the first frame
  // that differs.
  void frame() {
    if (auto names = scenes().names(); names != scenes_) {
      scenes_ = std::move(names);
      if (whole_) whole_->renderer->scenesChanged();
      byArea_.renderer->scenesChanged();
    }
    DrawList list;
    paintScenes(list);
    if (list == last_) return;
    // The whole frame is drawn on a screen of the window's size, as SDL treats the screen's edges in a way of its own.
    const int width = static_cast<int>(viewport().pixels.x), height = static_cast<int>(viewport().pixels.y);
    if (!whole_ || whole_->width != width || whole_->height != height)
      whole_ = std::make_unique<Screen>(drawing_, Redraw::Whole, viewport().pixels);
    const std::vector<std::uint32_t> wholly = whole_->draw(list, width, height);
    const std::vector<std::uint32_t> inPart = byArea_.draw(list, width, height);
    ++drawn_;
    const auto& drawnBoxes = byArea_.renderer->lastDrawn();
    last_ = std::move(list);
    // A screen shown whole and drawn again in no part still shows the frame before.
    if (inPart.empty()) return;
    long differing = 0;
    std::string first;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t expected = wholly[y * width + x], got = inPart[y * width + x];
        if (expected == got || closeEnough(expected, got)) continue;
        if (differing++ == 0) first = fmt::format("{},{}: {:06x} against {:06x}", x, y, expected, got);
      }
    }
    std::string boxes;
    for (const PixelBox& box : drawnBoxes)
      boxes += fmt::format(" [{},{} {},{}]", box.left, box.top, box.right, box.bottom);
    ASSERT_EQ(differing, 0) << "frame " << drawn_ << " in " << scenes().activeName() << ", first at " << first
                            << ", drawn" << boxes;
    if (drawnBoxes.size() == 1 && drawnBoxes[0].area() == long{width} * height) ++drawnWhole_;
  }

  long drawn() const { return drawn_; }
  long drawnWhole() const { return drawnWhole_; }

 private:
  using Redraw = Renderer::Redraw;

  // OpenGL drawing by itself may not always round a blended channel the same way under a different clip: now and then
  // a pixel comes out a step or two off. A trail or a stale patch is off by much more.
  bool closeEnough(std::uint32_t expected, std::uint32_t got) const {
    if (exact_) return false;
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(static_cast<int>((expected >> shift) & 0xff) - static_cast<int>((got >> shift) & 0xff)) > 2)
        return false;
    return true;
  }
  struct Screen {
    Screen(Drawing drawing, Redraw redraw, Vec2 size)
        : width(static_cast<int>(size.x)), height(static_cast<int>(size.y)) {
      if (drawing == Drawing::Software) {
        surface = {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
        target = {SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
      } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // It stays up for the life of the process, as the window system's libraries keep caches of their own. Without
        // a display SDL falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        leaveOutDepthBuffer();  // as the game's window
        if (driver != "offscreen" && driver != "dummy")
          window = {SDL_CreateWindow("Two ways", 0, 0, width, height, SDL_WINDOW_HIDDEN), SDL_DestroyWindow};
        if (window) target = {SDL_CreateRenderer(window.get(), -1, 0), SDL_DestroyRenderer};
      }
      if (target) renderer = std::make_unique<Renderer>(target.get(), redraw);
    }
    ~Screen() {
      renderer.reset();
      target.reset();
      window.reset();
    }
    // What the screen shows at the top left, or nothing when it is shown as it was.
    std::vector<std::uint32_t> draw(const DrawList& list, int shownWidth, int shownHeight) {
      renderer->draw(list, viewport());
      if (window && renderer->lastDrawn().empty()) return {};
      std::vector<std::uint32_t> pixels(static_cast<std::size_t>(shownWidth) * shownHeight);
      const SDL_Rect shown{0, 0, shownWidth, shownHeight};
      // The window's back buffer holds the frame before it is shown.
      if (SDL_RenderReadPixels(target.get(), &shown, SDL_PIXELFORMAT_RGB888, pixels.data(), shownWidth * 4) != 0)
        throw std::runtime_error(SDL_GetError());
      if (window) renderer->show();
      for (std::uint32_t& pixel : pixels) pixel &= 0xffffff;
      return pixels;
    }
    int width, height;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<Renderer> renderer;
  };

  Drawing drawing_;
  std::unique_ptr<Screen> whole_;
  Screen byArea_;
  bool exact_;
  std::vector<std::string> scenes_;
  DrawList last_;
  long drawn_ = 0, drawnWhole_ = 0;
};

class ChangedAreaTest : public GameTest, public testing::WithParamInterface<Drawing> {
 protected:
  ChangedAreaTest() : ways(GetParam()) {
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

TEST_P(ChangedAreaTest, RoomsLevelsAndTheShopLookTheSameEitherWay) {
  // Where there is a display, a window that cannot be drawn in is a fault of its own.
  if (!ways.drawsAtAll() && SDL_getenv("DISPLAY")) FAIL() << "no window on the display: " << SDL_GetError();
  if (!ways.drawsAtAll()) GTEST_SKIP() << "no display to open a window on";
  holdBackDeals(game);
  game.launch();
  fillTheScreen();
  Bot bot(game);
  bot.play(2);  // the intro, scene changes, levels won and their wipes, the first room
  bot.returnToPlay();
  game.press("Shuffle");
  game.wait(2);

  game.relaunch();  // the menu and its sparkles, over a backdrop that crosses the screen's edges
  fillTheScreen();
  game.waitForButton("Play");
  game.wait(3);
  game.press("Play");  // a room left alone: rays, shines and countdowns
  while (!game.hasButton("Home") || !game.hasButton("Play")) bot.step();
  game.wait(4);
  game.open("Store", true);  // a popup over the room, and its list scrolled
  game.wait(1.5);
  const Vec2 middle = viewport().pixels / 2;
  game.drag({middle, middle + Vec2{0, 120}, middle + Vec2{0, 240}});
  game.wait(1);
  game.back();
  game.press("Close");  // the free gems that leaving the shop offers
  game.wait(1);
  game.open("Quests", true);  // a panel that hides most of the room, and what moves in it
  game.wait(3);
  game.back();
  game.wait(1);

  viewport().pixels = {640, 450};  // a narrower window
  game.wait(1);
  viewport().pixels = {450, 450};  // one of no shape of the game's, with bands above and below it
  game.wait(1);
  viewport().pixels = {800, 250};  // and at its sides
  game.wait(1);
  fillTheScreen();
  game.wait(1);

  EXPECT_GT(ways.drawn(), 300);
  EXPECT_LT(ways.drawnWhole() * 2, ways.drawn());  // most were drawn in part
}

INSTANTIATE_TEST_SUITE_P(, ChangedAreaTest, testing::Values(Drawing::Software, Drawing::Default),
                         [](const auto& info) { return info.param == Drawing::Software ? "Software" : "Default"; });

}  // namespace
}  // namespace tessara
