/*
 * Shows the progress of an event as a stack of cards, a bar and a row of gift boxes, and opens the
 * boxes that are due. It starts from lastCompletedLevels, the count that was last shown;
 * UpdateCards then runs the bar up to completedLevels and at the same time starts a gift that is
 * due. MoveOverSeconds brings the gift out onto mainCanvas, opens it and pays it.
 * OnClickTapToContinue puts it back and looks for another, so the gifts open one after the other.
 */
#include "rewards/events/cards_stack_intro.h"

#include "core/audio/audio_manager.h"
#include "core/effects/ui_tweens.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/events/dynamic_events.h"
#include "rewards/events/reward_h.h"
#include "rewards/events/ui.h"

namespace tessara {
namespace {

DynamicEvents& events() { return *DynamicEvents::instance; }

void pay(int level) {
  if (events().Joined(EventKind::GiftBox))
    UI::instance->CompleteLevelGiftBox(level);
  else if (GameConstants::isPlayingEventLevel != 1 || GameConstants::StartedLevelWhenEventWasRunning != 1)
    UI::instance->CompleteLevel(level);
}

}  // namespace

void CardsStackIntro::onFirstFrame() {
  HideEffects();
  ShowStack(events().lastCompletedLevels);
  ShowReachedGifts();
}

void CardsStackIntro::HideEffects() {
  for (const auto& each : {overlay, overlayButton, sparkelObject, confettiParticleObject, sparkelObjectForCards})
    each->setActive(false);
}

void CardsStackIntro::ShowStack(int count) {
  progressBar->setValue(count);
  for (int card = 0; card < countOf(cards); ++card) cards[card]->setActive(card < count);
}

// A box whose gift is still to be paid stays shut.
void CardsStackIntro::ShowReachedGifts() {
  const std::optional<int> due = events().DueGiftLevel();
  for (int box = 0; box < countOf(gifts); ++box) {
    // With gift levels 3, 6 and 9, 7 levels completed and 6 due, the box for 3 is open and those
    // for 6 and 9 are shut.
    const bool open = giftLevels[box] <= events().completedLevels && (!due || giftLevels[box] < *due);
    gifts[box]->picture = (open ? RewardH::unlockedImages : RewardH::lockedImages)[box];
  }
}

void CardsStackIntro::UpdateCardsStart() {
  ShowStack(events().lastCompletedLevels);
  ShowReachedGifts();
  tween::value(this, progressBar->value(), events().completedLevels, 1,
               [this](float count) { progressBar->setValue(count); })
      .ease(Ease::Linear)
      .onComplete(this, [this] { RevealNewCards(); });
}

void CardsStackIntro::RevealNewCards() {
  // Takes the old count and stores the new one in one step, so the next showing starts from here.
  const int count = events().completedLevels, shown = std::exchange(events().lastCompletedLevels, count);
  ShowStack(count);
  // Going from 2 to 5 turns on cards 2, 3 and 4, but only card 2 gets the effect. Nothing plays
  // without a new card, or when the stack was already full.
  if (shown >= std::min(count, countOf(cards))) return;
  AudioManager::PlayOneShot(Sound::STARS);
  sparkelObjectForCards->setWorldPosition(cards[shown]->worldPosition());
  sparkelObjectForCards->setActive(true);
  cards[shown]->require<UITweenScaleOut>().OnEnterAnimation();
}

void CardsStackIntro::UpdateCards() {
  UpdateCardsStart();
  OpenDueGift();
}

// Several levels can be won between two visits to the room, so the count may have passed the gift.
void CardsStackIntro::OpenDueGift() {
  const std::optional<int> due = events().DueGiftLevel();
  if (!due || !events().showWin) return;
  // The search leaves out the last level, so a due level beyond them all still gives the last box:
  // with 3, 6 and 9, a due 7 gives box 2, and so does 12. The levels must be in rising order.
  const auto box = std::lower_bound(giftLevels.begin(), giftLevels.end() - 1, *due) - giftLevels.begin();
  overlay->setActive(true);
  start(MoveOverSeconds(static_cast<int>(box), *due, 0.5f));
}

Routine CardsStackIntro::MoveOverSeconds(int box, int level, float duration) {
  Animator& animator = gifts[box]->node().require<Animator>();
  animator.replay("giftJump");
  co_await seconds(2);

  currentGift = giftContainer[box];
  parentHolder = currentGift->parent();
  currentGift->setParent(*mainCanvas);
  AudioManager::PlayOneShot(Sound::DailyBonusClickBox);
  tween::scale(*currentGift, 3, duration).ease(Ease::InOutSine);
  // The scaling runs for the same duration, so waiting for the move covers both.
  co_await tween::move(*currentGift, {}, duration).ease(Ease::InOutSine);

  animator.replay("giftOpen");
  co_await seconds(0.85);
  // Paid before overlayButton appears, since the tap on it asks again which gift is due.
  pay(level);
  AudioManager::PlayOneShot(Sound::DailyBonusRewardOut);
  sparkelObjectForCards->setActive(false);
  for (const auto& each : {sparkelObject, confettiParticleObject, overlayButton}) each->setActive(true);
}

void CardsStackIntro::OnClickTapToContinue() {
  // currentGift is empty until the gift leaves its place and again after the first tap, so an
  // early or second tap does nothing.
  if (!activeInHierarchy() || !currentGift) return;
  AudioManager::PlayOneShot(Sound::BUTTON);
  HideEffects();
  Node& holder = *std::exchange(currentGift, {});
  holder.setParent(*parentHolder);
  holder.at({}).setScale(1);
  ShowReachedGifts();
  OpenDueGift();
}

}  // namespace tessara
