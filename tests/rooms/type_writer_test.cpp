/*
 * Runs the typewriter effect in a bare engine scene, with a skip control that points at the
 * writer, and checks typing, skipping and the switch between languages.
 */
#include "core/state/game_constants.h"
#include "rooms/tutorial/ui_text_type_writer.h"
#include "support/engine_test.h"

namespace tessara {
namespace {

class TypeWriterTest : public EngineTest {
 protected:
  TypeWriterTest() {
    launch([this](Node& root) {
      text = root.addChild("Story").add<Text>();
      text->setText("Café society");
      text->align = Text::Align::Left;
      writer = text->node().add<UITextTypeWriter>();
      skip = root.addChild("Skip").add<TypeWriterSkip>();
      skip->writer = writer;
    });
  }
  Ref<Text> text;
  Ref<UITextTypeWriter> writer;
  Ref<TypeWriterSkip> skip;
};

TEST_F(TypeWriterTest, TypesOnUntilItIsDoneOrSkipped) {
  // At 60 frames a second this is a quarter of a second, enough for about 5 of the 12 characters;
  // 40 more frames finish the text.
  frames(15);
  EXPECT_NEAR(text->visibleCharacters, 5, 1);
  EXPECT_TRUE(skip->activeSelf());
  frames(40);
  EXPECT_TRUE(writer->finishedTyping);
  EXPECT_FALSE(skip->activeSelf());
  writer->Start();
  skip->Skip();
  frames(5);
  // -1 means that the whole text shows.
  EXPECT_EQ(text->visibleCharacters, -1);
}

TEST_F(TypeWriterTest, ArabicShowsAtOnceAndTheNextLanguageGetsItsAlignmentBack) {
  GameConstants::Language = "Arabic";
  writer->Start();
  EXPECT_EQ(text->visibleCharacters, -1);
  EXPECT_EQ(text->align, Text::Align::Right);
  GameConstants::Language = "German";
  writer->setEnabled(true);
  writer->Start();
  // Left is what the fixture chose before the first start, so the right alignment of Arabic must
  // not stick.
  EXPECT_EQ(text->align, Text::Align::Left);
  EXPECT_FALSE(writer->finishedTyping);
}

}  // namespace
}  // namespace tessara
