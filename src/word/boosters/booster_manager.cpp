/*
 * Decides whether a booster may be used, runs it, and keeps its button, balance and cool-down in
 * step. A tap passes through MayUse, then the effect on the hint rows or the current layer, then
 * RecordUse, which charges it through AddBooster. Free uses are kept in the store per level and
 * type, and both the charge and the button's look depend on them. VisibleButtonBooster locks and
 * unlocks the bar together with touches on the board.
 */
#include "word/boosters/booster_manager.h"

#include "analytics/analytics_handler.h"
#include "core/audio/sound_manager.h"
#include "core/framework/timer.h"
#include "core/state/game_constants.h"
#include "core/state/rewards.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/boosters/booster_facts.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/game/game_manager_word.h"
#include "word/grid/word_hint_tile_manager.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using enum BoosterType;

// Every install is given one bulb and one glass here.
constexpr int kFirstFreeLevel = 2;

// The key holds the current level, so a use spent on one level leaves the others untouched: the
// shuffle on level 3 is stored as 3usedfreebooster3.
std::string freeUseKey(BoosterType type) {
  return fmt::format("{}usedfreebooster{}", GameConstants::Level, static_cast<int>(type));
}
bool UsedFreeBooster(BoosterType type) { return store().getInt(freeUseKey(type)) == 1; }
void markFreeUseSpent(BoosterType type) { store().setInt(freeUseKey(type), 1); }

// True on level 2 for the bulb and the glass, and on each booster's own older level (6, 9 and 3),
// until the use is spent. Challenge levels give none.
bool hasFreeUse(BoosterType type) {
  const int level = GameConstants::Level;
  const bool freeLevel = level == factsOf(type).olderFreeLevel || (level == kFirstFreeLevel && type != SHUFFLE);
  return freeLevel && !GameConstants::IsChallengeLevel() && !UsedFreeBooster(type);
}

enum class ButtonState { Counted, Free, Locked };

// A new install meets the glass and then the bulb on level 2, and the shuffle on level 3.
ButtonState newInstallState(BoosterType type) {
  const int level = GameConstants::Level;
  if (level > kFirstFreeLevel) return ButtonState::Counted;
  if (level < kFirstFreeLevel || type == SHUFFLE) return ButtonState::Locked;
  if (!hasFreeUse(type)) return ButtonState::Counted;
  // The bulb waits for the glass: on level 2 the glass starts Free and the bulb Locked, and once
  // the glass's free use is spent the bulb's next refresh gives Free.
  return type == WORD_HINT_TILE && hasFreeUse(SHOW_FULL_WORD) ? ButtonState::Locked : ButtonState::Free;
}

ButtonState refreshedState(BoosterType type) {
  if (GameConstants::IsChallengeLevel()) return ButtonState::Counted;
  const bool olderFreeLevel = GameConstants::Level == factsOf(type).olderFreeLevel;
  if (!analytics()._version_2_7_1) return olderFreeLevel && hasFreeUse(type) ? ButtonState::Free : ButtonState::Counted;
  // More than a query: for a new install the older level's gift is marked as spent here, so
  // hasFreeUse is false there afterwards and a use is charged to the balance.
  if (olderFreeLevel) markFreeUseSpent(type);
  return newInstallState(type);
}

Ref<WordHexaContainer> currentLayer() { return GameManagerWord::Instance()->board->currentWordHexaLayer; }

void playUseSound() { SoundManager::Instance()->SoundPlayOneShot("hint_used"); }

void offer(BoosterType type) {
  analytics().LogFirebaseEvent_ButtonTap(nameOf(factsOf(type).item) + ".plus");
  WordGui::instance->ShowHideBuyBooster(factsOf(type).purchasePanel);
}

}  // namespace

void BoosterTimer::SetFill(float amount) { holderImage->fillAmount = iconImage->fillAmount = amount; }

// The toggle call stops a running countdown, refills and shows the overlay, but also sets the
// lock, so the lock is cleared after it. A cool-down is thus shown but not Locked, which is how
// UpdateBoosterText tells the two apart.
void BoosterTimer::EnableBoosterTimer() {
  DeactiveBoosterToggle(true);
  locked = false;
  tween::value(this, 1, 0, timer, [this](float left) { SetFill(left); }).ease(Ease::Linear).onComplete(this, [this] {
    setActive(false);
  });
}

void BoosterTimer::DeactiveBoosterToggle(bool em) {
  tween::kill(*this);
  SetFill(1);
  setActive(em);
  locked = em;
}

// Types are numbered from 1, so hintDatas must be in the same order as kBoosters.
HintData& BoosterManager::DataOf(BoosterType type) { return at(hintDatas, static_cast<int>(type) - 1); }

// Logs the tap, and opens the purchase panel when there is nothing to use.
bool BoosterManager::MayUse(BoosterType type) {
  const BoosterFacts& facts = factsOf(type);
  analytics().LogFirebaseEvent_ButtonTap(nameOf(facts.item));
  if (balanceOf(facts.reward) > 0 || hasFreeUse(type)) return true;
  WordGui::instance->ShowHideBuyBooster(facts.purchasePanel);
  return false;
}

void BoosterManager::OnEventBoosterWordHintTile() {
  // Charged only when the hint manager reports success; a refused hint costs nothing.
  if (MayUse(WORD_HINT_TILE) && WordHintTileManager::Instance()->BoosterWordHintTile()) RecordUse(WORD_HINT_TILE);
}

void BoosterManager::OnEventBoosterFullWordOnLayer() {
  if (!MayUse(SHOW_FULL_WORD)) return;
  // The word check unlocks the bar, once the word has flown.
  VisibleButtonBooster(false);
  currentLayer()->BoosterShowAWordOnLayer(buttonShowFullWordOnLayer->node().worldPosition());
  RecordUse(SHOW_FULL_WORD);
}

// With shuffleWrongPosition set, the shuffle skips the balance check and is not charged or
// recorded; it just plays the sound.
void BoosterManager::OnEventBoosterShuffle(bool shuffleWrongPosition) {
  if (!shuffleWrongPosition && !MayUse(SHUFFLE)) return;
  const auto layer = currentLayer();
  if (!layer) return;
  layer->Shuffle();
  VisibleButtonBooster(false);
  // With a duration of 2 s this fires at 1.5 s, and the 0.2 s wait inside VisibleButtonBooster
  // brings the buttons back at 1.7 s.
  Timer::Schedule(*this, layer->DurationLoadShuffleSuccess - 0.5f, [this] { VisibleButtonBooster(true); });
  if (shuffleWrongPosition)
    playUseSound();
  else
    RecordUse(SHUFFLE);
}

// Reveals every word without checking or charging the balance.
void BoosterManager::CheatBoosterFullWordOnLayer() {
  if (const auto layer = currentLayer())
    layer->BoosterShowFullWordOnLayer(buttonShowFullWordOnLayer->node().worldPosition());
}

void BoosterManager::RecordUse(BoosterType type) {
  const BoosterFacts& facts = factsOf(type);
  WordGui::instance->correctAnsWithoutFail = 0;
  QuestManager::AddProgressForTask(QuestManager::AllQuests::USE_2_5_BOOSTERS_IN_LEVEL, 1);
  QuestManager::AddProgressForTask(QuestManager::AllQuests::USE_BOOSTER_IN_MATCH_THREE, 1);
  playUseSound();
  // Comes before the analytics call so that the balance logged there is the one left after this
  // use.
  AddBooster(type, -1);
  AchievementScreenObj::SetAchievement(facts.achievement, 1);
  analytics().LogFirebaseEvent_Sink(facts.item, 1, balanceOf(facts.reward));
}

// An open free use is spent in place of the balance. The button is refreshed after that change, so
// that it shows the new state, and before the cool-down starts.
void BoosterManager::AddBooster(BoosterType type, int value) {
  if (hasFreeUse(type))
    markFreeUseSpent(type);
  else
    creditReward(factsOf(type).reward, value);
  UpdateBoosterText(type);
  // No cool-down for the shuffle on levels 1 and 2: starting one would clear the lock that a new
  // install has there.
  if (type != SHUFFLE || GameConstants::Level > 2) DataOf(type).boosterTimer->EnableBoosterTimer();
  GameManagerWord::Instance()->SaveData();
}

void BoosterManager::BuyShuffle() { offer(SHUFFLE); }
void BoosterManager::BuyGlass() { offer(WORD_HINT_TILE); }
void BoosterManager::BuyMissile() { offer(SHOW_FULL_WORD); }

void BoosterManager::UpdateBoosterText(BoosterType type) {
  const ButtonState state = refreshedState(type);
  const HintData& data = DataOf(type);
  // Free shows the tag and the counter, Counted the plus and the counter, Locked none of the
  // three.
  data.freeTagObject->setActive(state == ButtonState::Free);
  data.plusObject->setActive(state == ButtonState::Counted);
  data.boosterCounterObject->setActive(state != ButtonState::Locked);
  // A running cool-down is left alone.
  if (state == ButtonState::Locked || data.boosterTimer->Locked())
    data.boosterTimer->DeactiveBoosterToggle(state == ButtonState::Locked);
}

void BoosterManager::UpdateBoosterText() {
  for (const BoosterFacts& each : kBoosters) UpdateBoosterText(each.type);
}

// Locks the bar first even when asked to show it. The unlock follows 0.2 s later, and is skipped
// if all words have been found by then.
void BoosterManager::VisibleButtonBooster(bool visible) {
  VisibleButtonOther(false);
  if (!visible) return;
  Timer::Schedule(*this, 0.2f, [this] {
    if (!GameManagerWord::Instance()->AllWordFound()) VisibleButtonOther(true);
  });
}

void BoosterManager::VisibleButtonOther(bool visible) {
  WordGui& gui = *WordGui::instance;
  for (const auto& button : lockedButtons) button->setInteractable(visible);
  // With no word to look up, the meaning button keeps whatever state it had.
  if (!gui.wordnick->word.empty()) buttonWordMeaning->setInteractable(visible);
  GameManagerWord::Instance()->Play = gui.Play = visible;
  // There is no current layer between a board reset and the end of loading.
  if (const auto layer = currentLayer()) layer->SetTouchable(visible);
}

}  // namespace tessara
