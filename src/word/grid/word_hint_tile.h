#pragma once

#include "engine/fwd.h"

namespace tessara {

struct WordImageData;

// One letter of an answer: empty, hinted or found.
class WordHintTile : public Component {
 public:
  Ref<Image> containerImage;
  Ref<Text> textImage;  // hidden until the letter is hinted or found
  Ref<Particles> sparkle;

  void SetUp(const std::string& word, bool visible);
  void VisibleWord(bool visible, bool fullVisible);
  void ShowHintWord();
  // The found letter has arrived from the board.
  void ReceiveLetter();

 private:
  const WordImageData* look_ = nullptr;
};

}  // namespace tessara
