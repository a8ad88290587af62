#include "rooms/tutorial/ui_text_type_writer.h"

#include "core/state/game_constants.h"
#include "engine/base/strings.h"

namespace tessara {
namespace {

constexpr double kSecondsPerCharacter = 0.05;

}  // namespace

Text& UITextTypeWriter::Element() {
  Text& text = node().require<Text>();
  if (!recordedAlignment) recordedAlignment.emplace(text.align, text.verticalAlign);
  return text;
}

void UITextTypeWriter::Start() {
  Text& text = Element();
  if (GameConstants::Language == "Arabic") {
    SkipTyping();
    text.align = Text::Align::Right;
    text.verticalAlign = Text::VerticalAlign::Middle;
    setEnabled(false);
  } else if (GameConstants::isLowEndDevice()) {
    SkipTyping();
  } else if (!skipByDefault) {
    std::tie(text.align, text.verticalAlign) = *recordedAlignment;
    finishedTyping = false;
    restart(typing, PlayText());
  }
}

// The whole text stays laid out, so that no word jumps to the next line as it grows.
Routine UITextTypeWriter::PlayText() {
  Text& text = Element();
  for (int shown = 1; shown <= countOf(charactersOf(text.text())); ++shown) {
    text.visibleCharacters = shown;
    co_await seconds(kSecondsPerCharacter);
  }
  SkipTyping();
}

void UITextTypeWriter::SkipTyping() {
  typing.stop();
  Element().visibleCharacters = -1;
  finishedTyping = true;
}

// Hiding stops the routine, which must not leave half a text for the next showing.
void UITextTypeWriter::onDisable() {
  if (!finishedTyping) SkipTyping();
}

void UITextTypeWriter::ForceSkip() {
  Element().setText(storyInitial);
  SkipTyping();
}

// The typesetter shapes and wraps right-to-left text by itself.
void UITextTypeWriter::ShowArabic() {
  Text& text = Element();
  text.align = Text::Align::Right;
  text.verticalAlign = Text::VerticalAlign::Top;
  SkipTyping();
}

std::string UITextTypeWriter::Reverse(std::string_view text) {
  std::vector<std::string> characters = charactersOf(text);
  std::ranges::reverse(characters);
  return join(characters, "");
}

void TypeWriterSkip::onFirstFrame() {
  after(0.5, [this] {
    if (disableIfWriterIsOff && !writer->enabled()) setActive(false);
  });
}

void TypeWriterSkip::onFrame() {
  if (writer->finishedTyping) setActive(false);
}

void TypeWriterSkip::Skip() {
  writer->SkipTyping();
  setActive(false);
}

}  // namespace tessara
