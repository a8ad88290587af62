/*
 * Spells the selected word on a strip that fits its width and fades by alpha.
 */
#include "word/grid/show_word_selected.h"

#include "engine/ui/text.h"
#include "word/board/ui_moves.h"

namespace tessara {
namespace {

constexpr float kSideRoom = 48;

}  // namespace

void ShowWordSelected::SetUp() {
  node().alpha = 0;
  setActive(true);
}

void ShowWordSelected::ShowWord(const std::string& word) {
  selectedWord->setText(word);
  if (word.empty()) return FadeOut();
  // A word 200 wide gets a strip of 200 + 2 * 48 = 296.
  node().size.x = selectedWord->preferredSize().x + 2 * kSideRoom;
  ShowWordAnimation(1);
}

void ShowWordSelected::ShowWordAnimation(float valueAlpha) { animateAlpha(node(), valueAlpha, 0.1f); }

}  // namespace tessara
