// A window of any shape shows the whole game: the screens are laid out for shapes from 4:3 to 20:9, and a window of
// another shape shows the nearest of them whole, with bands around it.
#include <set>

#include "drive/bot.h"
#include "drive/monkey.h"
#include "engine/media/draw_list.h"
#include "engine/prelude.h"
#include "engine/scene/canvas.h"
#include "engine/scene/viewport.h"
#include "support/game_test.h"

namespace tessara {
namespace {

std::string nameOf(Vec2 size) { return fmt::format("{:.0f}x{:.0f}", size.x, size.y); }

TEST(Viewport, ShowsTheNearestShapeOfTheGameWholeAndCentred) {
  const struct {
    Vec2 window;
    Rect shown;
  } cases[] = {
      {{1280, 720}, {{0, 0}, {1280, 720}}},     {{800, 600}, {{0, 0}, {800, 600}}},
      {{2400, 1080}, {{0, 0}, {2400, 1080}}},   {{960, 1080}, {{0, 180}, {960, 900}}},
      {{1080, 1920}, {{0, 555}, {1080, 1365}}}, {{901, 900}, {{0, 112}, {901, 788}}},
      {{3440, 1440}, {{120, 0}, {3320, 1440}}}, {{3001, 720}, {{700, 0}, {2300, 720}}},
  };
  for (const auto& each : cases) {
    const Viewport view{each.window};
    SCOPED_TRACE(nameOf(each.window));
    EXPECT_EQ(view.shown(), each.shown);
    EXPECT_GE(view.aspect(), Viewport::kNarrowest - 0.002f);
    EXPECT_LE(view.aspect(), Viewport::kWidest + 0.002f);
    EXPECT_EQ(view.screenToCanvas(view.shown().centre()), Vec2{});
    EXPECT_FLOAT_EQ(view.canvasSize().y * view.pixelsPerUnit(), view.shown().height());
  }
}

using WindowBandsTest = GameTest;

// Above and below a 4:3 game in a window tiled to half a 1920x1080 screen: the tutorial's cover fills the game, and
// only the bands' picture is drawn outside it.
TEST_F(WindowBandsTest, TakeNoTouchAndShowOnlyTheirPicture) {
  game.app.options.screenSize = {960, 1080};
  game.launch();
  game.waitForButton("Continue");
  const Rect shown = viewport().shown();
  EXPECT_EQ(shown, (Rect{{0, 180}, {960, 900}}));
  EXPECT_NE(hitTest(shown.min + Vec2{1, 1}), nullptr);
  EXPECT_NE(hitTest(shown.max - Vec2{1, 1}), nullptr);
  for (const float y : {1.f, 179.f, 901.f, 1079.f})
    for (const float x : {1.f, 480.f, 959.f}) EXPECT_EQ(hitTest({x, y}), nullptr) << x << "," << y;

  DrawList list;
  paintScenes(list);
  ASSERT_GT(list.items.size(), 2);
  const Rect below{{0, 0}, {960, 180}}, above{{0, 900}, {960, 1080}};
  EXPECT_EQ(list.items[0].clip, below);
  EXPECT_EQ(list.items[1].clip, above);
  for (const DrawItem& band : {list.items[0], list.items[1]})
    EXPECT_EQ(std::get<PictureUse>(band.content).name, "backgrounds/band");
  for (std::size_t i = 2; i < list.items.size(); ++i)
    EXPECT_EQ(list.items[i].clip.intersection(shown), list.items[i].clip) << i;
}

class WindowShapeTest : public GameTest, public testing::WithParamInterface<Vec2> {};

// Including those of a tiled half screen, of phones held upright and of an ultrawide screen, with bands.
TEST_P(WindowShapeTest, TwelveLevelsAreWonWithEveryButtonTappedWhole) {
  game.app.options.screenSize = GetParam();
  game.launch();
  Bot bot(game);
  bot.play(12);
  EXPECT_EQ(game.getInt("Level"), 13);
  EXPECT_THAT(bot.cutButtons(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WindowShapeTest,
                         testing::Values(Vec2{960, 1080}, Vec2{1080, 1920}, Vec2{720, 1600}, Vec2{1280, 720},
                                         Vec2{800, 600}, Vec2{2560, 900}, Vec2{3440, 1440}),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace tessara
