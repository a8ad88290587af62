/*
 * Runs the furniture gift from its flight to its claim. One call flies the gift in from a start
 * spot and opens it on arrival, while ShowReward sets the kind, the count and the buttons and
 * records the reward as unclaimed. A completed video raises adMultiplier to 2. ClaimReward clears
 * the record, pays the count times the multiplier and closes the panel two seconds later, going
 * back to the selected piece's options or to the HUD.
 */
#include "rooms/reward_tables/furniture_reward_ui.h"

#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "core/effects/ui_particle_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/reward_tables/room_payout.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {
namespace {

constexpr float kMove = 0.5f;
constexpr double kCloseDelay = 2;

// Null when there is no GameManager or no piece is selected, so callers have to check.
SceneObject* selectedFurniture() {
  return GameManager::instance ? GameManager::instance->currentSelectedObject.get() : nullptr;
}

UIStoryHUDHandler& hud() { return *UIStoryCanvasHandler::instance->storyHUDHandler; }

void showHud(bool show) {
  hud().node().setScale(1);
  hud().setActive(show);
}

}  // namespace

void FurnitureRewardUI::SetGiftPositonToTheFurnitureButtonPosition(const Node& startSpot) {
  // The last opening left the lid beside the box and the content outside it. Both go back before
  // the gift is seen again, with the animator off until OpenGift.
  giftBoxAnimator->setEnabled(false);
  tGift->position = {0, 46};
  tGift->rotation = 0;
  giftContainer->setActive(false);
  Node& gift = *giftObjectRectElement;
  // A flight still under way would pull the gift off its new start spot.
  tween::kill(gift);
  gift.setActive(true);
  gift.setCanvasPosition(startSpot.canvasPosition());
  gift.setScale(0.5f);
  tween::scale(gift, 1, kMove).ease(Ease::OutBack);
  tween::move(gift, {}, kMove).onComplete(this, [this] { OpenGift(); });
}

void FurnitureRewardUI::OpenGift() {
  giftBoxAnimator->setEnabled(true);
  AudioManager::PlayOneShot(Sound::DailyBonusRewardOut);
  giftContainer->setActive(true);
  giftContainer->position = {};
  giftContainer->setScale(0);
  tween::moveY(*giftContainer, 200, kMove).ease(Ease::OutBack);
  tween::scale(*giftContainer, 1, kMove).ease(Ease::OutBack);
  confettiBlast->setActive(true);
}

void FurnitureRewardUI::Init() {
  rewardIconImage->picture = "";
  confettiBlast->setActive(false);
  claimButton->setInteractable(true);
  AudioManager::PlayOneShot(Sound::DailyBonusOnEnter);
}

void FurnitureRewardUI::ShowReward(ERewardType kind, int count) {
  analytics().LogFirebaseEvent_Impression("furniture.reward.panel");
  // The panel is reused, so a doubling of the last gift must not carry over to this one.
  adMultiplier = 1;
  Init();
  currentReward = kind;
  currentRewardCount = count;
  rewardCount->setText(fmt::format("x{}", count));
  rewardIconImage->picture = payoutIcon(kind);
  claimButton->setActive(true);
  doubleRewardButton->setActive(true);
  backdrop->setActive(true);
  HideOptions();
  // Stays recorded until ClaimReward clears it, so that a reward shown but not claimed is still
  // known.
  GameConstants::FurnitureRewardUnclaimed = static_cast<int>(kind);
  GameConstants::FurnitureRewardUnclaimedValue = count;
}

void FurnitureRewardUI::HideOptions() {
  UIManager::instance->HideAll();
  UIManager::instance->ShowHideOptionsPanel(false);
}

void FurnitureRewardUI::DoubleReward() {
  analytics().LogFirebaseEvent_ButtonTap("watch.ads");
  // Marks the video as one watched for this panel; OnRewardedVideoCompleted takes the mark away.
  GameConstants::showingAdForFurnitureReward = true;
  if (auto& ads = MobileAdHandler::instance) ads->ShowRewardedVideo();
}

void FurnitureRewardUI::ShowNoAds() { UIManager::instance->ShowNoAdsAvailable(); }

void FurnitureRewardUI::OnRewardedVideoCompleted() {
  if (const SceneObject* furniture = selectedFurniture())
    EventsHelper::LogEvent("2X_claimfurniture" + furniture->objectName);
  OnAdSuccess();
  GameConstants::showingAdForFurnitureReward = false;
}

void FurnitureRewardUI::OnAdSuccess() {
  doubleRewardButton->setActive(false);
  UIManager::instance->noAdsAvailablePanel->setActive(false);
  // Set rather than multiplied, so that a repeated call changes nothing: a count of 5 becomes x10
  // and stays there.
  adMultiplier = 2;
  rewardCount->setText(fmt::format("x{}", currentRewardCount * adMultiplier));
}

void FurnitureRewardUI::ClaimReward() {
  showHud(true);
  // The panel stays up for two more seconds, in which a second tap must not pay again. Init makes
  // the button work for the next gift.
  claimButton->setInteractable(false);
  claimButton->setActive(false);
  doubleRewardButton->setActive(false);
  giftObjectRectElement->setActive(false);
  backdrop->setActive(false);  // so that the counters can be seen to fill
  // -1 stands for nothing owed. A 0 would be turned into coins by
  // FurnitureRewardHandler::onCreate.
  GameConstants::FurnitureRewardUnclaimed = -1;
  GameConstants::FurnitureRewardUnclaimedValue = 0;
  GameConstants::FurnitureRewardAvailable = 0;
  const SceneObject* furniture = selectedFurniture();
  if (furniture) EventsHelper::LogEvent("claimfurniture" + furniture->objectName);
  // ShowOptions looks up the selected piece when the delay ends, not now, so it follows a
  // selection changed in between.
  after(kCloseDelay, [this] {
    HideRewards();
    ShowOptions();
  });
  AudioManager::PlayOneShot(Sound::DailyBonusClickBox);
  Credit(currentRewardCount * adMultiplier);
  analytics().LogFirebaseEvent_ButtonTap("claim");
  analytics().LogFirebaseEvent_Impression("panel", !furniture);
}

void FurnitureRewardUI::Credit(int amount) {
  // A multiplier of 2 is what tells the payout that a video was watched. A kind that cannot be
  // paid ends here, with no particles, quest progress or log entry.
  if (!payRoomReward(currentReward, amount, adMultiplier == 2)) return;
  UIStoryCanvasHandler::instance->particleHandler->ShowParticle(currentReward, amount, 0.1f);
  if (currentReward == ERewardType::Coins) return;
  countEarnedForQuests(currentReward, amount);
  logRewardOrigin(currentReward, amount, EventsHelper::AllRewardSources::FURNITURE_BONUS);
}

void FurnitureRewardUI::ShowOptions() {
  const SceneObject* furniture = selectedFurniture();
  logDebug("ShowOptions 2 {}", furniture ? furniture->objectName : "");
  // A clean-up has no options to go back to, and its chooser would leave the room without a button.
  if (furniture && furniture->isCleanUpObject) furniture = nullptr;
  UIManager& screen = *UIManager::instance;
  if (furniture) {
    showHud(false);
    screen.ShowHideOptionsPanel(true);
  }
  screen.HideSelectOptions();
  // With a piece, its chooser comes back and the HUD has just been hidden for it. Without one, the
  // HUD that ClaimReward showed makes its entrance.
  furniture ? screen.ShowSelectOptions() : hud().OnEnterAnimation();
}

}  // namespace tessara
