#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

// An event's progress: a card for each level won, a bar, and three gift boxes that fly out and open when reached.
class CardsStackIntro : public Component {
 public:
  // These five are shared by the stacks of a screen.
  Ref<Node> overlay, overlayButton, confettiParticleObject, sparkelObject;
  Ref<Node> mainCanvas;  // a flying gift heads for its middle
  Ref<Node> sparkelObjectForCards;
  std::vector<Ref<Node>> cards;
  Ref<Slider> progressBar;
  std::array<Ref<Image>, 3> gifts;  // each with an animator
  std::array<Ref<Node>, 3> giftContainer;
  std::array<int, 3> giftLevels{};

  // Both fill the stack; the second goes on to open the gifts that are due.
  void UpdateCardsStart();
  void UpdateCards();
  void OnClickTapToContinue();

 private:
  void onFirstFrame() override;
  void ShowStack(int count);
  void RevealNewCards();
  void ShowReachedGifts();
  void OpenDueGift();
  Routine MoveOverSeconds(int box, int level, float duration);
  void HideEffects();

  Ref<Node> currentGift, parentHolder;
};

}  // namespace tessara
