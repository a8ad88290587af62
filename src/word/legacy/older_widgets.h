#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// Picks one of the three bomb boosters for the coming level. Nothing spends them.
class BombBoost : public Component {
 public:
  bool isBombBoost1 = false, isBombBoost2 = false, isBombBoost3 = false;
  Ref<Text> boostCount;
  Ref<Node> tick, plus;
  Ref<Image> myImage;
  std::string selected, unselected;

  void Init();
  void SelectBoost();

 private:
  void onFirstFrame() override;
};

// A cover that drains away.
class BoosterOverlay : public Component {
 public:
  Ref<Image> myImage;

  void StartLoading(float duration);
};

// A word button that opens the extra words' dictionary at its own place in the list.
class ValidWordButton : public Component {
 public:
  void OpenDictionary();
};

// A slot that shows its word once it is found. Its node has an Image and a UITweenScaleOut.
class WordContainerFound : public Component {
 public:
  Ref<Text> txt;

  void UpdateWord(const std::string& word, bool found);
};

}  // namespace tessara
