/*
 * Checks how text is measured and how lists and sliders answer touch, on a launched engine. The
 * text tests go through measure(), which packs its arguments into one measureText() request. The
 * touch tests build their widgets inside launch(), let two frames pass before the first touch, and
 * then compare the widget's state with the gesture.
 */
#include "engine/base/languages.h"
#include "engine/media/typesetter.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace tessara {
namespace {

Node& box(Node& parent, Vec2 size) {
  Node& node = parent.addChild("Box");
  node.size = size;
  return node;
}

TextMeasure measure(std::string text, std::string_view language, Vec2 box, float minFontSize = 0, bool wrap = true) {
  return measureText(
      {.text = std::move(text), .language = language, .box = box, .minFontSize = minFontSize, .wrap = wrap});
}

}  // namespace

TEST_F(EngineTest, KoreanAndJapaneseLinesEndOnlyBetweenWords) {
  launch();
  EXPECT_EQ(measure("광고 없이 플레이하세요", "ko", {10, 1000}).lines, 3);
  // Where the script changes: カード / 集め / イベント.
  EXPECT_EQ(measure("カード集めイベント", "ja", {10, 1000}).lines, 3);
  // In a box too narrow for the whole, the line ends before the last word, not inside it.
  const float wide = measure("カード集めイベント", "ja", {2000, 100}).size.x;
  const float head = measure("カード集め", "ja", {2000, 100}).size.x;
  // One unit less than the whole width forces a break. The widest line must then be as wide as the
  // text without its last word, so that word moved down whole.
  EXPECT_NEAR(measure("カード集めイベント", "ja", {wide - 1, 1000}).size.x, head, 1);
}

TEST_F(EngineTest, EveryScriptHasItsGlyphsAndItsDirection) {
  launch();
  for (const Language& language : kLanguages) {
    const TextMeasure name = measure(std::string(language.ownName), language.code, {600, 100});
    EXPECT_EQ(name.missingGlyphs, 0) << language.name;
    EXPECT_EQ(name.rightToLeft, language.code == "ar") << language.name;
  }
}

TEST_F(EngineTest, TextWrapsWithoutSpacesAndShrinksBeforeItOverflows) {
  launch();
  for (const auto& [text, language] :
       {std::pair{"ลากผ่านตัวอักษรเพื่อสะกดคำและรับเหรียญ", "th"}, {"拖动字母拼出单词并赚取金币装饰房间", "zh-cn"}}) {
    const TextMeasure wrapped = measure(text, language, {300, 400});
    EXPECT_GT(wrapped.lines, 1) << language;
    EXPECT_FALSE(wrapped.overflows) << language;
  }
  // The text is one word and wrapping is off, so only a smaller font can make it fit. A
  // minFontSize of 0 leaves it overflowing, while 16 lets it shrink into the same box.
  EXPECT_TRUE(measure("Einstellungen", "de", {200, 60}, 0, false).overflows);
  EXPECT_FALSE(measure("Einstellungen", "de", {200, 60}, 16, false).overflows);
}

TEST_F(EngineTest, ADragInAListScrollsItToItsEndAndPressesNothing) {
  Ref<ScrollView> list;
  int clicks = 0;
  launch([&](Node& scene) {
    Node& view = box(scene, {400, 400});
    list = view.add<ScrollView>();
    list->content = box(view, {400, 500});
    box(*list->content, {400, 500}).add<Button>().onClick.add(list.get(), [&] { ++clicks; });
  });
  frames(2);
  // The finger moves 300 units, but the content is only 100 taller than its view, so the list has
  // to stop at its end. The button fills the content, so the drag also starts on it.
  drag({0, -150}, {0, 150});
  frames(120);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list->normalizedPosition().y, 0, 0.01);
  // A plain tap does press the button, so the count of zero above is due to the drag.
  tapAt({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EngineTest, ASliderFollowsTheFingerWithinItsRange) {
  Ref<Slider> slider;
  launch([&](Node& scene) {
    slider = box(scene, {400, 40}).add<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = slider->interactable = true;
  });
  frames(2);
  // With 0 to 10 spread over 400 units, 85 left of the centre is 115 / 400 * 10 = 2.875, which
  // wholeNumbers rounds to 3.
  tapAt({-85, 0});
  EXPECT_EQ(slider->value(), 3);
  drag({0, 0}, {600, 0});
  EXPECT_EQ(slider->value(), 10);
}

}  // namespace tessara
