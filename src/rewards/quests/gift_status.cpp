/*
 * Opens a quest chest on screen. UnlockSequence first undoes an earlier run, then starts the
 * movement and the sounds as two separate routines that match only through their delays. The chest
 * jumps in place, then travels into QuestUI's reward panel while growing, and there swaps to its
 * opened look. QuestUI's showingUnlockAnimation is set for the length of the movement, and other
 * quest code holds back on it. GiftTween is independent: it pulses a picture until it is disabled.
 */
#include "rewards/quests/gift_status.h"

#include "core/audio/audio_manager.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_ui.h"

namespace tessara {

void GiftStatus::onFrame() {
  if (input().keyPressed("N")) UnlockSequence();
}

void GiftStatus::UpdateState() {
  myImage->setActive(!isUnlocked);
  unlockedObj->setActive(isUnlocked);
}

void GiftStatus::MarkUnlocked() {
  isUnlocked = true;
  button->setInteractable(false);
  UpdateState();
}

void GiftStatus::UnlockSequence() {
  HideGiftAnimator();
  move = start(MoveToRewardPanel());
  start(PlaySounds());
}

void GiftStatus::HideGiftAnimator() {
  // The routine clears this flag in its last step, which a stopped routine never reaches. Ask
  // before stop(), while running() still tells.
  if (move.running()) QuestUI::instance->showingUnlockAnimation = false;
  move.stop();
  tween::kill(*giftAnimator);
  rays->setActive(false);
  giftAnimator->setActive(false);
  giftAnimator->setParent(node(), false);
  giftAnimator->at({}).setScale(1);
}

void GiftStatus::ShowOpened(bool opened) {
  jumper->setActive(!opened);
  openedLook->setActive(opened);
}

Routine GiftStatus::MoveToRewardPanel() {
  QuestUI& screen = *QuestUI::instance;
  screen.showingUnlockAnimation = true;
  rays->setActive(true);
  unlockedObj->setActive(false);
  screen.giftsBlast->setActive(false);
  myImage->setActive(false);
  ShowOpened(false);
  giftAnimator->setActive(true);
  jumper->replay("giftJump");
  co_await seconds(1.5);

  giftAnimator->setParent(*screen.rewardPanel);
  giftAnimator->setSiblingIndex(0);
  screen.rewardPanel->setActive(true);
  tween::move(*giftAnimator, {0, -50}, 0.5f).onComplete(this, [this] { ShowOpened(true); });
  tween::scale(*giftAnimator, 4, 0.5f);
  co_await seconds(0.3);
  rays->setActive(false);
  co_await seconds(0.4);
  screen.giftsBlast->setActive(true);
  co_await seconds(0.4);
  screen.showingUnlockAnimation = false;
}

Routine GiftStatus::PlaySounds() {
  co_await seconds(0.5);
  AudioManager::PlayOneShot(Sound::DailyBonusClickBox);
  // This lands at 2.0 seconds, as the chest opens: 1.5 seconds of jumping and 0.5 of travel. A
  // change to either delay needs the same change in MoveToRewardPanel.
  co_await seconds(1.5);
  AudioManager::PlayOneShot(Sound::DailyBonusOnEnter);
  co_await seconds(0.2);
  AudioManager::PlayOneShot(Sound::DailyBonusRewardOut);
}

void GiftTween::TweenGift() {
  Settle();
  Tween pulse = tween::sequence(this);
  for (const Vec2 scale : {tweenScale1, tweenScale2, tweenScale1, tweenScale2, tweenScale})
    pulse.append(tween::scale(node(), scale, tweenTime));
  pulse.interval(tweenTime).loops(-1);
}

void GiftTween::Settle() {
  // Killing the loop alone would leave the picture at whatever size the pulse had reached.
  tween::kill(*this);
  node().scale = tweenScale;
}

}  // namespace tessara
