/*
 * Runs the daily deals screen, from showing which slots are free to paying out a claim. All three
 * claims end in Grant, which credits the gains, stamps the slot as taken and opens the popup. The
 * gem and free slots reach it directly, while the video slot leaves a mark with the manager and is
 * paid when the ad hub reports a finished video. The screen never renews its cards in place but
 * reloads its scene.
 */
#include "shop/daily_deals/daily_rewards_ui.h"

#include "analytics/events_helper.h"
#include "cloud/reminders/reminder.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/state/rewards.h"
#include "engine/io/clock.h"
#include "engine/prelude.h"
#include "platform/notifications.h"
#include "rewards/quests/quest_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/daily_deals/daily_rewards_manager.h"
#include "shop/host_screen.h"

namespace tessara {
namespace {

using Quest = QuestManager::AllQuests;

// Not checked for null, so the manager must exist before this screen runs its first frame.
DailyRewardsManager& manager() { return *DailyRewardsManager::instance; }
const DailyOffer& offerIn(int slot) { return dailyOffer(slot, DailyRewardsManager::CurrentRewardIndex(slot)); }
bool mayClaim(int slot) { return manager().receivedTimeFromInternet && manager().CanClaimReward(slot); }

const char* hookName(ERewardType kind) {
  using enum ERewardType;
  return kind == Glass ? "glass" : kind == Bulb ? "bulb" : kind == Shuffle ? "shuffle" : "gems";
}

// It shares its id with the seven-day reminder: the one scheduled last stands.
void scheduleRefreshReminder() {
  const std::string title = DontDestroy::Translate("energyNotificationTitle");
  // The remaining time comes from the web clock but is added to the device's clock. A device whose
  // clock is wrong still gets the reminder after the right wait.
  notification_service::schedule(25, registerReminderChannel(),
                                 {title.empty() ? "Tessara Revival" : title,
                                  DontDestroy::Translate(fmt::format("dailyDealsNotification{}", rng().range(1, 4))),
                                  deviceClock().localNow() + manager().timeToRefreshRewards()});
}

}  // namespace

void DailyRewardsUI::onFirstFrame() {
  UpdateRewardButtons();
  MobileAdHandler::instance->RequestInterstitial();
}

void DailyRewardsUI::onFrame() {
  const std::string left = manager().GetTimeRemainingForNextReward();
  // Waits for a countdown, because without the web time there is no remaining time to schedule by.
  // The flag limits it to once for each opening of the scene.
  if (!left.empty() && !std::exchange(notificationsSet, true)) scheduleRefreshReminder();
  timer->setActive(!left.empty());
  noInternet->setActive(left.empty());
  UpdateRewardButtons();  // which slots are taken is known only once the web time has come
  timeReaimingForNextRewardText->setText(left);
  currentWorldTimeText->setText(manager().currentInternetTime.format());
}

void DailyRewardsUI::UpdateRewardButtons() {
  // This only ever takes buttons away. A freed slot gets its button back when the scene is built
  // anew.
  for (const int slot : {1, 2, 3}) {
    if (manager().CanClaimReward(slot)) continue;
    slots[slot - 1].button->setActive(false);
    slots[slot - 1].collected->setActive(true);
  }
}

void DailyRewardsUI::Grant(int slot) {
  // A surprise is drawn here, once, and the same list is then credited, logged and shown in the
  // popup.
  const auto gains = offerIn(slot).gains.empty() ? drawSurprise(slot, rng()) : offerIn(slot).gains;
  float delay = 0;
  for (const DailyGain& gain : gains) {
    creditReward(gain.kind, gain.amount);
    EventsHelper::LogResourcesEventSource(hookName(gain.kind), gain.amount,
                                          EventsHelper::AllRewardSources::DAILY_DEALS);
    // What is bought does not count as earned.
    if (slot != 1)
      QuestManager::AddProgressForTask(gain.kind == ERewardType::Gems ? Quest::EARN_GEMS : Quest::EARN_MAGIC_BOOSTERS,
                                       gain.amount);
    // At most five pieces fly, though the full amount is credited. Each further gain starts half a
    // second later, so three gains start at 0, 0.5 and 1 second.
    if (overRoom()) flyIn(gain.kind, std::min(gain.amount, 5), std::exchange(delay, delay + 0.5f));
  }
  // The stamp must precede UpdateRewardButtons, which reads it to swap the button for the tick.
  manager().ClaimReward(slot);
  listGains(gains);
  receivedPopup->setActive(true);
  UpdateRewardButtons();
}

void DailyRewardsUI::ClaimReward1() {
  if (!mayClaim(1)) return;
  const int price = offerIn(1).price;
  // With too few gems the store opens and nothing is charged or claimed, so the player can tap
  // again afterwards.
  if (GameConstants::Gems < price) return void(scenes().loadAdditive("Store"));
  GameConstants::Gems -= price;
  EventsHelper::LogResourcesEventSink("gems", price);
  QuestManager::AddProgressForTask(Quest::SPEND_GEMS_RANGE, price);
  Grant(1);
}

void DailyRewardsUI::ClaimReward2() {
  if (mayClaim(2)) Grant(2);
}

void DailyRewardsUI::ClaimReward3() {
  if (!manager().CanClaimReward(3)) return;
  // Set before the video is asked for, because the reward's dispatch passes slot 3 by without this
  // mark.
  manager().videoRequested = true;
  MobileAdHandler::instance->ShowRewardedVideo();
}

void DailyRewardsUI::WatchedVideoForReward3() {
  // Taking the mark and clearing it in one step keeps a repeated report from granting the slot
  // twice.
  if (std::exchange(manager().videoRequested, false)) Grant(3);
}

void DailyRewardsUI::RefreshDeals() {
  // The period's end does not change here, so the old stamps would still match and must be erased.
  DailyRewardsManager::ClearClaims();
  DailyRewardsManager::GenerateRandomRewardsBasedOnProbability();
  RefreshDealsAtMidnight();
}

void DailyRewardsUI::RefreshDealsAtMidnight() {
  // The unload takes away the scene this component belongs to, so no member may be used after it.
  scenes().unload(node().scene());
  scenes().loadAdditive("SpecialDeal");
}

}  // namespace tessara
