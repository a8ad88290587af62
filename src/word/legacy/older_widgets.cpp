/*
 * Handles the taps and displays of the bomb buttons, their draining cover, and the extra-word
 * button and slot. BombBoost finds its kind through the kBombs table and writes the choice to
 * GameConstants, where it outlives the button.
 */
#include "word/legacy/older_widgets.h"

#include "core/effects/ui_tweens.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using Bomb = GameConstants::BombBoosts;

struct BombKind {
  bool BombBoost::*flag;
  const StoredInt& count;
  Bomb& selection;
  // A function rather than a fixed value, so that the second bomb draws its direction anew at each
  // selection.
  Bomb (*pick)();
};

const BombKind kBombs[] = {
    {&BombBoost::isBombBoost1, GameConstants::BombBoost1Count, GameConstants::bombBoost1,
     [] { return Bomb::SIMPLEBOMB; }},
    {&BombBoost::isBombBoost2, GameConstants::BombBoost2Count, GameConstants::bombBoost2,
     [] { return rng().range(0, 2) == 1 ? Bomb::HORIZONTALBOMB : Bomb::VERTICALBOMB; }},
    {&BombBoost::isBombBoost3, GameConstants::BombBoost3Count, GameConstants::bombBoost3, [] { return Bomb::CAKE; }}};

}  // namespace

void BombBoost::onFirstFrame() {
  tick->setActive(false);
  Init();
}

void BombBoost::Init() {
  for (const BombKind& bomb : kBombs) {
    if (!(this->*bomb.flag)) continue;
    boostCount->setNumber(bomb.count);
    plus->setActive(bomb.count <= 0);
  }
}

void BombBoost::SelectBoost() {
  for (const BombKind& bomb : kBombs) {
    if (!(this->*bomb.flag) || bomb.count <= 0) continue;
    // A second tap takes the choice back: NONE becomes the picked bomb, anything else becomes
    // NONE. The stored count stays as it is.
    bomb.selection = bomb.selection == Bomb::NONE ? bomb.pick() : Bomb::NONE;
    tick->setActive(bomb.selection != Bomb::NONE);
  }
  myImage->picture = tick->activeSelf() ? selected : unselected;
}

void BoosterOverlay::StartLoading(float duration) {
  // Stops a cover still draining from an earlier tap, so that two tweens don't both write
  // fillAmount.
  tween::kill(*this);
  myImage->fillAmount = 1;
  tween::value(this, 1, 0, duration, [this](float left) { myImage->fillAmount = left; });
}

void ValidWordButton::OpenDictionary() {
  WordGui::instance->wordnickExtra->counter = node().siblingIndex();
  WordGui::instance->ShowHideDictionaryExtraWords(true);
}

void WordContainerFound::UpdateWord(const std::string& word, bool found) {
  txt->setText(found ? word : "");
  node().require<Image>().setEnabled(found);
  if (found) node().require<UITweenScaleOut>().OnInteraction();
}

}  // namespace tessara
