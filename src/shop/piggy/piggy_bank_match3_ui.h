#pragma once

#include "engine/fwd.h"

namespace tessara {

// Shows the piggy bank filling at the end of a won level, and then hands back to the word screen.
class PiggyBankMatch3UI : public Component {
 public:
  Ref<Text> gemsText, piggyChangInGemText, foundWordTextElement;
  Ref<Node> rayBurst, readyToCollect, fullTextObject, bookRect, gem1;
  Ref<Image> piggyImage;
  Ref<Animator> piggyAnimatior;
  Vec2 gem1End;

 private:
  void onFirstFrame() override;
  void PlayAnimation(int count, bool full);
  void ShowFoundWords(int count);
  void HidePiggy();
};

// On a hidden node, which the word screen shows.
PiggyBankMatch3UI& buildPiggyBankMatch3UI(Node& parent);

}  // namespace tessara
