/*
 * Presents the gift for extra words and pays it out once. ShowRandomReward resumes a stored
 * unclaimed gift or stores a new one, then BringGiftIn slides the box in and OpenGift reveals the
 * contents. A finished ad doubles the amount through SetMultiplier, and ClaimReward clears the
 * stored gift and credits it. The claim flag guards the steps that a late tap or tween could
 * repeat.
 */
#include "word/extra_words/extra_word_reward_ui.h"

#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "core/effects/ui_particle_handler.h"
#include "core/state/rewards.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "word/boosters/booster_facts.h"
#include "word/extra_words/extra_words_popup_new.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

// Stored in place of a reward kind, so it must not equal any ERewardType that can be given.
constexpr int kNoGift = -1;
constexpr int kGiftGems = 10;

}  // namespace

void ExtraWordRewardUI::ShowRandomReward() {
  closeButtonObject->setActive(false);
  BringGiftIn();
  setActive(true);
  // A gift stored but not claimed keeps its kind and amount; only when there is none is a new one
  // of 10 gems stored.
  if (GameConstants::ExtraWordUnclaimed == kNoGift) {
    GameConstants::ExtraWordUnclaimed = static_cast<int>(ERewardType::Gems);
    GameConstants::ExtraWordRewardUnclaimedValue = kGiftGems;
  }
  analytics().LogFirebaseEvent_Impression("reward.panel");
  ShowReward(static_cast<ERewardType>(GameConstants::ExtraWordUnclaimed.get()),
             GameConstants::ExtraWordRewardUnclaimedValue);
}

void ExtraWordRewardUI::ShowReward(ERewardType kind, int amount) {
  claim = false;
  currentReward = kind;
  currentRewardCount = amount;
  // Undoes the doubling of an earlier gift and shows the ad button again. It needs
  // currentRewardCount, set just above.
  SetMultiplier(1);
  claimButton->setInteractable(true);
  confettiBlast->setActive(false);
  rewardIcon->picture = tessara::rewardIcon(kind);
  AudioManager::PlayOneShot(Sound::DailyBonusOnEnter);
}

void ExtraWordRewardUI::SetMultiplier(int multiplier) {
  adMultiplier = multiplier;
  // The base count stays as it is and only the product is shown: 10 gems read "x10", then "x20"
  // after an ad.
  rewardCount->setText(fmt::format("x{}", currentRewardCount * multiplier));
  doubleRewardButton->setActive(multiplier == 1);
}

void ExtraWordRewardUI::BringGiftIn() {
  // The animator is off while the parts are put back by hand, so that it cannot move them;
  // OpenGift turns it on.
  giftBoxAnimator->setEnabled(false);
  tGift->position = {0, 46};
  tGift->rotation = 0;
  bGift->position = {0, -40};
  giftContainer->setActive(false);
  Node& box = *giftObjectRectElement;
  box.setActive(true);
  box.setScale(0.5f);
  box.position = -giftFinalPositionRectElement->position;
  tween::scale(box, 1, 0.5f).ease(Ease::OutBack);
  // The box opens when this half-second move ends, by which time ShowReward has cleared claim.
  tween::move(box, {}, 0.5f).onComplete(this, [this] { OpenGift(); });
}

void ExtraWordRewardUI::OpenGift() {
  // The player may have claimed while the box was still moving in; it must not open after that.
  if (claim) return;
  giftBoxAnimator->setEnabled(true);
  AudioManager::PlayOneShot(Sound::DailyBonusRewardOut);
  giftContainer->position = {};
  giftContainer->setScale(0);
  giftContainer->setActive(true);
  tween::moveY(*giftContainer, 12, 0.5f).ease(Ease::OutBack);
  tween::scale(*giftContainer, 1, 0.5f).ease(Ease::OutBack);
  confettiBlast->setActive(true);
}

void ExtraWordRewardUI::DoubleReward() {
  if (claim) return;
  analytics().LogFirebaseEvent_ButtonTap("watch.ads");
  // Nothing is doubled yet: that waits for OnAdSuccess. Without an ad handler the tap is only
  // logged.
  if (auto& ads = MobileAdHandler::instance) ads->ShowRewardedVideo();
}

void ExtraWordRewardUI::OnAdSuccess() { SetMultiplier(2); }

void ExtraWordRewardUI::ClaimReward() {
  // The panel stays up for another 0.2 s, and a second call in that time must not pay again.
  if (std::exchange(claim, true)) return;
  mainPanel->setActive(true);
  closeButtonObject->setActive(true);
  giftObjectRectElement->setActive(false);
  claimButton->setInteractable(false);
  after(0.2, [this] { setActive(false); });

  // The stored amount can stay, since it is read only after a kind has been stored, and a new gift
  // overwrites it.
  GameConstants::ExtraWordUnclaimed = kNoGift;
  GameConstants::ExtraWordsFoundCount = 0;
  AudioManager::PlayOneShot(Sound::DailyBonusClickBox);
  WordGui& gui = *WordGui::instance;
  gui.UpdateExtraWordsCount(false);
  gui.extraWordsPopupNew->UpdateProgress();
  // The amount passed on already includes the multiplier: 10 gems after an ad are credited, and
  // counted for quests, as 20.
  Credit(currentRewardCount * adMultiplier);
  analytics().LogFirebaseEvent_ButtonTap("claim");
  analytics().LogFirebaseEvent_Impression("extra.words.panel");
  gui.UpdateHints();
}

// New gifts are always gems, but a stored one may be of an older kind.
void ExtraWordRewardUI::Credit(int amount) {
  // Credited before the reports, which read the new balance. A kind that is neither gems nor in
  // kBoosters is credited without a report.
  creditReward(currentReward, amount);
  const auto report = [&](QuestManager::AllQuests quest, ESourceItemType item) {
    QuestManager::AddProgressForTask(quest, amount);
    analytics().LogFirebaseEvent_Source(item, amount, adMultiplier > 1, balanceOf(currentReward));
  };
  if (currentReward == ERewardType::Gems) {
    report(QuestManager::AllQuests::EARN_GEMS, ESourceItemType::gem);
    WordGui::instance->ParticleHandler->ShowParticle(ERewardType::Gems, 5, 0.1f);
  }
  for (const BoosterFacts& booster : kBoosters)
    if (booster.reward == currentReward) report(QuestManager::AllQuests::EARN_MAGIC_BOOSTERS, booster.item);
}

}  // namespace tessara
