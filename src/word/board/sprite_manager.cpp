/*
 * Looks up how a letter is drawn and applies its plain or selected look to a text.
 */
#include "word/board/sprite_manager.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"

namespace tessara {

void WordImageData::show(Text& text, bool selected) const {
  const LetterLook& look = selected ? wordSelected : wordNormal;
  text.setText(word);
  text.color = look.color;
  text.outlineColor = look.outlineColor;
  text.outlineWidth = look.outlineWidth;
}

const WordImageData* SpriteManager::GetWordsImage(const std::string& word) const {
  // Both sides are upper-cased, so "a" finds "A". The result points into `wordsImage` and is
  // invalid once that vector grows.
  const std::string wanted = toUpper(word);
  for (const WordImageData& each : wordsImage)
    if (toUpper(each.word) == wanted) return &each;
  logError("{} Can't not Found ", word);
  return nullptr;
}

}  // namespace tessara
