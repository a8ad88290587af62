/*
 * Runs one letter cell from set-up through selection to its flight into the answer row. Setup
 * stores the letter and its picture, then resets the cell, and selection swaps the look and lifts
 * it. When its word is found, DestroyWord shrinks it and sends it to Target, where land delivers
 * the letter and switches the cell off. Target is checked before take-off and again on landing,
 * since Reset clears it.
 */
#include "word/board/word_hexa_obj.h"

#include <algorithm>

#include "core/effects/effect_manager.h"
#include "core/framework/timer.h"
#include "engine/prelude.h"
#include "word/board/arrow_direction_obj.h"
#include "word/board/sprite_manager.h"
#include "word/board/ui_moves.h"
#include "word/grid/word_hint_tile.h"

namespace tessara {
namespace {

constexpr float kLift = 5;
constexpr float kLiftSeconds = 0.04f;
constexpr float kShrinkSeconds = 0.1f;

}  // namespace

bool WordHexaObj::CanConnect(const WordHexaObj& wordHexaObj) const {
  return std::ranges::any_of(wordsHexaConnectAround, [&](const auto& each) { return each.get() == &wordHexaObj; });
}

void WordHexaObj::Setup(std::string letter, std::string answer, int wordNumber) {
  word = std::move(letter);
  fullWord = std::move(answer);
  keyWord = wordNumber;
  // Fetched before Reset, which redraws the letter from it.
  wordImageData = SpriteManager::Instance()->GetWordsImage(word);
  Reset();
}

void WordHexaObj::Reset() {
  Target = nullptr;
  isCompleted = false;
  showLook(false);
  // Animations and the pending take-off are stopped before scale and position are set, or they
  // could overwrite them.
  UIAnimation::DestroyAllAnimations(node());
  Timer::StopSchedule(*this);
  node().setScale(0);
  node().position = {};
}

void WordHexaObj::showLook(bool selected) {
  wordHexaImage->picture = SpriteManager::Instance()->GetBlock(selected);
  if (wordImageData) wordImageData->show(*wordImage, selected);
}

void WordHexaObj::SetSelected(bool selected, bool shakeAnimation) {
  if (!wordImageData) return;
  showLook(selected);
  SelectedWordAnimation(selected, shakeAnimation);
}

void WordHexaObj::SelectedWordAnimation(bool selected, bool shakeAnimation) {
  // A shake takes precedence over a press; plain deselection plays no clip and just lowers the
  // cell.
  if (shakeAnimation || selected) wordHexaBKGObj->replay(shakeAnimation ? kShakeClip : kPressClip);
  UIAnimation::PositionY(node(), selected ? kLift : 0, kLiftSeconds).Play();
}

void WordHexaObj::VisibleWord(bool visible) { wordImage->setActive(visible); }

void WordHexaObj::DestroyWord() {
  showLook(false);
  node().parent()->bringToFront();  // it flies over the cells that stay
  animateScale(node(), 1.f / 3, kShrinkSeconds);
  Timer::Schedule(*this, kShrinkSeconds, [this] {
    if (Target) wordHexaMoveEffect->Move(Target->node(), node().worldPosition(), {this, [this] { land(); }});
  });
}

void WordHexaObj::land() {
  if (!Target) return;
  Target->ReceiveLetter();
  setActive(false);
}

void WordHexaObj::ShowArrowDirection(Vec2 direction) {
  arrowDirectionObj = EffectManager::Instance()->RegisterArrowDirection();
  Node& marker = arrowDirectionObj->node();
  const Node& home = *node().parent();
  // Placed by the parent, not the cell, so the lift of a selected cell does not shift the marker.
  marker.setWorldPosition(home.worldPosition());
  // Takes over the board's zoom: a parent drawn at 1.5 times its size gives a marker scale of 1.5.
  marker.setScale(home.toCanvas().xAxis.length());
  arrowDirectionObj->HideAllArrow();
  arrowDirectionObj->ShowArrow(ArrowDirectionObj::directionOf(direction));
}

void WordHexaObj::HideArrow() {
  if (auto marker = std::exchange(arrowDirectionObj, {})) marker->setActive(false);
}

}  // namespace tessara
