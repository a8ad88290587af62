/*
 * Shows one letter in the states that VisibleWord sets: hidden or hinted on a half-transparent
 * tile, or found on an opaque one.
 */
#include "word/grid/word_hint_tile.h"

#include "engine/prelude.h"
#include "engine/ui/particles.h"
#include "word/board/sprite_manager.h"
#include "word/game/game_manager_word.h"
#include "word/screen/word_gui.h"

namespace tessara {

void WordHintTile::SetUp(const std::string& word, bool visible) {
  look_ = SpriteManager::Instance()->GetWordsImage(word);
  VisibleWord(visible, false);
}

void WordHintTile::VisibleWord(bool visible, bool fullVisible) {
  textImage->setActive(visible);
  if (look_) look_->show(*textImage, false);
  // White is set after the look is applied, so that the look can't replace it.
  if (!fullVisible) textImage->color = kWhite;  // dark ink would be lost on the see-through tile
  containerImage->color = kWhite.withAlpha(fullVisible ? 1 : 0.5f);
}

void WordHintTile::ShowHintWord() {
  VisibleWord(true, false);
  // The particle comes from the WordGui; without one the hint still appears.
  if (auto& gui = WordGui::instance) node().instantiate("Hint Particle", gui->hintParticle).setScale(0.5f);
  start(GameManagerWord::ScaleAnimation(textImage->node(), 1.35f));
}

void WordHintTile::ReceiveLetter() {
  VisibleWord(true, true);
  tween::punchScale(containerImage->node(), 0.3f, 0.35f, 1);
  sparkle->play();
}

}  // namespace tessara
