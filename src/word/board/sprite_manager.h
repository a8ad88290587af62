#pragma once

#include "core/framework/singleton_component.h"
#include "engine/fwd.h"

namespace tessara {

// How a letter is inked. Letters are text, so that they stay sharp at every size of board.
struct LetterLook {
  Color color;
  Color outlineColor = kClear;
  float outlineWidth = 0;
};

struct WordImageData {
  std::string word;
  LetterLook wordNormal;
  LetterLook wordSelected;

  void show(Text& text, bool selected) const;
};

// The looks of the board's letters and cells, and the level list's icons.
class SpriteManager : public SingletonComponent<SpriteManager> {
 public:
  std::vector<WordImageData> wordsImage;
  std::vector<std::string> blocksSelected;  // plain, selected
  std::vector<std::string> levelsIcon;      // open, completed

  const std::string& GetBlock(bool selected) const { return at(blocksSelected, selected); }
  // Null, with an error in the log, for a letter that has no look.
  const WordImageData* GetWordsImage(const std::string& word) const;
  const std::vector<std::string>& GetLevelsIcon() const { return levelsIcon; }
};

}  // namespace tessara
