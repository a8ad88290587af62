/*
 * Edits a line of text frame by frame: a tap starts editing, onFrame applies the typed keys
 * through setText, and the label is then refreshed.
 */
#include "engine/ui/input_field.h"

#include "engine/base/strings.h"
#include "engine/scene/game_time.h"
#include "engine/scene/input.h"
#include "engine/ui/text.h"

namespace tessara {

void InputField::setText(std::string text) {
  if (std::exchange(text_, text) != text) onValueChanged(text_);
}

void InputField::onPointerClick() { editing_ = true; }

void InputField::onFrame() {
  if (editing_) {
    // Works on characters, so Backspace removes a whole one and the limit counts them.
    auto characters = charactersOf(text_);
    if (input().editingKeyPressed("Backspace") && !characters.empty()) characters.pop_back();
    for (const std::string& typed : charactersOf(input().typedText()))
      if (countOf(characters) < characterLimit && (!digitsOnly || parseInt(typed))) characters.push_back(typed);
    setText(join(characters, ""));
    if (input().editingKeyPressed("Return") ||
        (input().pressed() && !node().screenRect().contains(input().position()))) {
      // Cleared before the signal, so a listener already sees the editing as ended.
      editing_ = false;
      onEndEdit(text_);
    }
  }
  // The caret shows for 0.6 of each second and goes into the label alone, not into text_.
  const bool caret = editing_ && std::fmod(gameTime().now, 1.0) < 0.6;
  if (label) label->setText(caret ? text_ + "|" : text_);
  if (placeholder) placeholder->setActive(text_.empty() && !editing_);
}

}  // namespace tessara
