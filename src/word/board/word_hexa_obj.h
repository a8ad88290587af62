#pragma once

#include "engine/fwd.h"

namespace tessara {

class ArrowDirectionObj;
class CurveMove;
class WordHintTile;
struct WordImageData;

// One hexagon cell of a board layer. Its home is the centre of its parent.
class WordHexaObj : public Component {
 public:
  static constexpr const char* kPopInClip = "popIn";
  static constexpr const char* kShakeClip = "shake";
  static constexpr const char* kPressClip = "press";

  Ref<Animator> popIn;
  Ref<Animator> wordHexaBKGObj;
  Ref<Image> wordHexaImage;
  Ref<Text> wordImage;
  Ref<CurveMove> wordHexaMoveEffect;
  int x = 0;
  int y = 0;
  std::vector<Ref<WordHexaObj>> wordsHexaConnectAround;

  Ref<WordHintTile> Target;  // where the letter flies when its word is found
  bool isCompleted = false;

  const std::string& GetWord() const { return word; }  // its letter
  const std::string& GetFullWord() const { return fullWord; }
  int GetKeyWord() const { return keyWord; }  // the number of its word among those on the board
  bool CanConnect(const WordHexaObj& wordHexaObj) const;

  void Setup(std::string letter, std::string answer, int wordNumber);
  // Back home, unselected and at scale 0.
  void Reset();
  void SetSelected(bool selected, bool shakeAnimation);
  void VisibleWord(bool visible);
  void ShowText() { VisibleWord(true); }
  // Shrinks, and flies to its answer tile.
  void DestroyWord();
  void ShowArrowDirection(Vec2 direction);
  void HideArrow();

 private:
  void showLook(bool selected);
  void SelectedWordAnimation(bool selected, bool shakeAnimation);
  void land();

  std::string word;
  std::string fullWord;
  int keyWord = 1;
  const WordImageData* wordImageData = nullptr;
  Ref<ArrowDirectionObj> arrowDirectionObj;
};

}  // namespace tessara
