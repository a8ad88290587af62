/*
 * Runs the free gems wall, where gems come from watched videos and from completed offers. Videos
 * are counted in cycles: a short rest follows each one and a longer rest follows the last of a
 * cycle, with both ends kept as stored dates. Offer gems gather in OfferwallGemCount and are paid
 * when the wall opens, updates, closes or is told of them. Both kinds of payment go through Pay
 * and end on the received panel, whose button leads back to a refreshed main panel.
 */
#include "shop/free_gems/ui_offerwall.h"

#include "analytics/analytics_handler.h"
#include "analytics/config/firebase_remote_config_handler.h"
#include "core/audio/audio_manager.h"
#include "core/effects/ui_particle_handler.h"
#include "core/effects/ui_tweens.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/host_screen.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using AB = FirebaseRemoteConfigHandler;
// The rests are stored under these names. Changing one would forget a rest that is still running.
constexpr const char* kVideoRestEnd = "oWAdBDT";
constexpr const char* kCycleRestEnd = "oWAdOBDT";

}  // namespace

void UIOfferwall::OnEnterAnimation() {
  logTap("offerwall");
  logImpression("offerwall.panel");
  // The limits are read once for each opening, so the counter and the payment agree while the wall
  // is up. A negative setting counts as zero.
  cycleLength = std::max(0, AB::ABOfferwallAdsLimit());
  gemsPerVideo = std::max(0, AB::ABOfferwallAdsRewardGem());
  gemAmountText->setText(fmt::format("+{}", gemsPerVideo));
  balanceContainer->setActive(true);
  UpdateMainPanel();
  coverHostScreen();
  setActive(true);
}

void UIOfferwall::UpdateMainPanel() {
  hasInternet = DontDestroy::instance && DontDestroy::instance->HasTimeFromInternet;
  const DateTime now = DontDestroy::Now(), cycleEnd = DateTimeHandler::GetDateTimeData(kCycleRestEnd);
  const bool cycleResting = hasInternet && cycleEnd > now;
  // Both rests can run at once after a cycle's last video, and the cycle's rest takes precedence.
  activeBufferTime = cycleResting ? cycleEnd : DateTimeHandler::GetDateTimeData(kVideoRestEnd);
  // Without a web time the button stays active on purpose of the click handler, which then shows
  // the notice. During a cycle's rest the count is already back at zero, so 0 is passed or the
  // counter would read as a full cycle.
  ShowWatchButton(!hasInternet || activeBufferTime <= now, cycleResting ? 0 : cycleLength - OfferwallAdCount);
  watchButtonTween->ToggleTween(watchAdButtonActive);
  // Comes last, because a payment hides the main panel that was just set up.
  PayPendingGems(false);
}

void UIOfferwall::ShowWatchButton(bool active, int videosLeft) {
  watchAdButtonActive = active;
  // With a cycle of five and two videos watched this reads "3 / 5".
  counterText->setText(fmt::format("{} / {}", std::max(0, videosLeft), cycleLength));
  watchButton->setInteractable(active);
  gemAmount->setActive(active);
  timerObject->setActive(!active);
}

void UIOfferwall::onFrame() {
  if (watchAdButtonActive) return;
  const TimeSpan left = activeBufferTime - DontDestroy::Now();
  // The rest can end while the wall is open, and the button then returns without reopening it.
  if (left.ticks <= 0) return ShowWatchButton(true, cycleLength - OfferwallAdCount);
  // The hours appear only when there are some: "04:09", but "01:04:09".
  const std::string hours = left.hours() == 0 ? "" : fmt::format("{:02}:", left.hours());
  timerText->setText(fmt::format("{}{:02}:{:02}", hours, left.minutes(), left.seconds()));
}

void UIOfferwall::OnClickWatchAdButton() {
  logTap("watch.ads");
  MobileAdHandler& ads = *MobileAdHandler::instance;
  if (ads.RewardedVideoAvailable() && hasInternet) {
    // Marks the coming reward as this wall's. OnWatchAdSucessful ignores any video without it.
    videoAdActive = true;
    return ads.ShowRewardedVideo();
  }
  logImpression("no.network.panel");
  ads.TriggerEventRewardedVideo();
  // Asks for a new video now, so that one may be ready when the player tries again.
  ads.RequestRewardedVideo();
  AudioManager::PlayOneShot(Sound::BUTTON);
  noAdsPanel->setActive(true);
  mainPanel->setActive(false);
}

void UIOfferwall::OnWatchAdSucessful() {
  // The mark is used up first, even when a cycle length of zero means that nothing is paid.
  if (!std::exchange(videoAdActive, false) || cycleLength == 0) return;
  const DateTime now = DontDestroy::Now();
  // A stored count at or above the limit, as after the limit was lowered, starts a new cycle. With
  // a limit of three, a stored 2 gives 3 and ends the cycle, while a stored 4 gives 1.
  const int watched = (OfferwallAdCount >= cycleLength ? 0 : OfferwallAdCount.get()) + 1;
  // This setting is applied as seconds and the one for the cycle as minutes, whatever their names
  // suggest.
  DateTimeHandler::SetDateTimeData(kVideoRestEnd, now.addSeconds(AB::ABWatchAdMinutesButtferTime()));
  if (watched >= cycleLength)
    DateTimeHandler::SetDateTimeData(kCycleRestEnd, now.addMinutes(AB::ABWatchAdOverallHourButtferTime()));
  OfferwallAdCount = watched >= cycleLength ? 0 : watched;
  Pay(gemsPerVideo, false, false);
}

// The source event reports the screen on show, so whether the panel comes before it matters.
void UIOfferwall::Pay(int gems, bool offerwall, bool panelFirst) {
  // Credited first, so that the event below reports the balance with these gems in it.
  GameConstants::Gems += gems;
  receivedAmountText->setText(fmt::format("+{}", gems));
  QuestManager::AddProgressForTask(QuestManager::AllQuests::EARN_GEMS, gems);
  if (panelFirst) ToggleGemReceivedPanel(offerwall);
  analytics().LogFirebaseEvent_Source(ESourceItemType::gem, gems, !offerwall, GameConstants::Gems);
  if (!panelFirst) ToggleGemReceivedPanel(offerwall);
}

bool UIOfferwall::PayPendingGems(bool panelFirst) {
  const int pending = MobileAdHandler::OfferwallGemCount;
  if (pending <= 0) return false;
  // Emptied before paying, so that a check made during the payment finds nothing left to pay.
  MobileAdHandler::OfferwallGemCount = 0;
  Pay(pending, true, panelFirst);
  return true;
}

void UIOfferwall::CheckIfOfferWallComplete() {
  // Gems that arrive while the wall is hidden stay stored for its next opening.
  if (activeSelf()) PayPendingGems(true);
}

void UIOfferwall::ToggleGemReceivedPanel(bool offerwall) {
  logImpression(offerwall ? "offers.reward.panel" : "watch.ads.reward.panel");
  receivedDescription->setTerm(offerwall ? "freeGems/offerDone" : "freeGems/videoDone");
  mainPanel->setActive(false);
  gemReceivedPanel->setActive(true);
  balanceContainer->setActive(!offerwall);
}

void UIOfferwall::ReturnToMainPanel() {
  logTap("okay");
  logImpression("offerwall.panel");
  AudioManager::PlayOneShot(Sound::BUTTON);
  gemReceivedPanel->setActive(false);
  noAdsPanel->setActive(false);
  mainPanel->setActive(true);
  UpdateMainPanel();
}

void UIOfferwall::OnClickOkayGemReceivedPanel() {
  // An offer payout hid the balance, so it must be back before the gems fly.
  balanceContainer->setActive(true);
  overRoom() ? hostFlyIns()->SendGemsParticle2(5, 0.1f) : flyIn(ERewardType::Gems, 5, 0.1f);
  ReturnToMainPanel();
}

void UIOfferwall::OnClickOkayNoAdsPanel() { ReturnToMainPanel(); }

void UIOfferwall::OnClickCloseButton() {
  logTap("close");
  logImpression("panel");
  MobileAdHandler::instance->ForcePauseInterstitial = false;
  AudioManager::PlayOneShot(Sound::CrossButton);
  // A video that finishes after this tap no longer pays here.
  videoAdActive = false;
  // Waiting gems turn the tap into a payment: the received panel opens, the wall stays, and the
  // player has to close it again.
  if (PayPendingGems(true)) return;
  setActive(false);
  if (WordGui::instance) WordGui::instance->CheckBoosterImpressionAfterStore();
  uncoverHostScreen();
  // The steps below belong to the room screen and rely on its UIManager being there.
  if (!overRoom()) return;
  UIManager::instance->HideSelectOptions();
  if (QuestManager::instance) QuestManager::instance->CheckIfAnyQuestIsCompleted();
}

Routine MatchThreeOfferwallCheck::Check() {
  co_await until([] { return !DontDestroy::Loading(); });
  co_await seconds(0.5);
  // Both conditions are tested after the wait, when loading is over. Opening the wall is enough to
  // pay the waiting gems, as its update does that.
  if (WordGui::instance && MobileAdHandler::OfferwallGemCount > 0) WordGui::instance->UIOfferwall->OnEnterAnimation();
}

}  // namespace tessara
