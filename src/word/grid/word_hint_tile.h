#pragma once

#include "engine/fwd.h"

namespace tessara {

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
};

}  // namespace tessara
