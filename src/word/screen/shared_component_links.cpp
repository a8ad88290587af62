// What the shared effects and input guards do about the word screen.
#include "core/adapters/input_guards.h"
#include "core/effects/flying_icons.h"
#include "core/effects/ui_tweens.h"
#include "core/hub/dont_destroy.h"
#include "engine/prelude.h"
#include "word/game/game_manager_word.h"
#include "word/screen/word_gui.h"

namespace tessara {

// False where there is no word screen, so effects elsewhere never count as part of its intro.
bool UITweenScaleOut::WordIntroRunning() { return WordGui::instance && !WordGui::instance->introDone; }

// A missing game or word screen does not block the key; only its presence adds a condition.
// Loading blocks it either way.
bool backKeyOutsidePauses() {
  const auto game = GameManagerWord::Current();
  const auto& gui = WordGui::instance;
  return (!game || game->Play) && !DontDestroy::Loading() && (!gui || !gui->TutorialPanelActive);
}

void ParticleTween::EndTween() {
  holding.reset();
  if (auto& gui = WordGui::instance) gui->UpdateHints();
  FlyingIcon::EndTween();
}

// After a short hold, a correct word flies to movePos, while an extra word shrinks into the jar
// button.
Routine MoveTo::Fly() {
  co_await seconds(0.7);
  if (moveToCorrect) {
    co_await seconds(1);
    node().setParent(*parentTransform->parent()->parent());
    // Not awaited, so the scaling runs alongside the move below.
    tween::scale(node(), 0.8f * toScale, 0.3f).delay(delay);
    co_await tween::moveWorld(node(), movePos + Vec2{0, 0.1}, 0.6f).delay(0.2f).ease(Ease::OutExpo);
  } else {
    tween::scale(node(), 0.3f, 0.5f).delay(0.2f).ease(Ease::InQuad);
    co_await tween::moveWorld(node(), WordGui::instance->extraWordsButton->worldPosition(), 0.5f).delay(0.2f);
  }
  setActive(false);
}

}  // namespace tessara
