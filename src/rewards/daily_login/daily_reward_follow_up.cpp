// What DailyRewardHandler hands on to: the offers when no gift is due, and the notification question after a claim.
#include "analytics/analytics_handler.h"
#include "core/settings/outreach.h"
#include "engine/prelude.h"
#include "platform/permissions.h"
#include "platform/push.h"
#include "rewards/daily_login/daily_reward_handler.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/tiles/room_gifts.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/free_gems/ui_offerwall.h"
#include "shop/special_deals/special_deals.h"

namespace tessara {
namespace {

using enum PermissionStatus;

// Reads the status afresh at each call, which is what lets RequestAuthorization poll it.
bool permissionIs(std::initializer_list<PermissionStatus> any) {
  return std::ranges::find(any, permissionStatus(Permission::Notifications)) != any.end();
}

}  // namespace

void DailyRewardHandler::CloseWithoutGift() {
  // Raised before the look at the deals, so it is set even when SpecialDeals has no instance; in
  // that case the panel also stays active.
  UIManager::instance->dailyLoginDone = true;
  if (SpecialDeals::instance) {
    processDeals();
    // At most one of the two is offered: when offerPiggyBankOnce returns true the offerwall stays
    // closed, and neither is tried until returningUsersGiftDone is set.
    if (ReturnUsersGift::returningUsersGiftDone && !offerPiggyBankOnce() && MobileAdHandler::OfferwallGemCount > 0)
      UIStoryCanvasHandler::instance->offerwall->OnEnterAnimation();
    setActive(false);
  }
  if (auto& quests = QuestManager::instance) quests->CheckIfAnyQuestIsCompleted();
}

void DailyRewardHandler::DelayUpdate() {
  // With either status there is nothing left to ask, so it counts as an answer. Otherwise the
  // reminder opens, and setting dailyLoginDone is left to OnPermissionExit.
  if (permissionIs({Allowed, DeniedForGood})) NotificationAlertShown = true;
  const bool answered = NotificationAlertShown;
  notificationReminder->setActive(!answered);
  analytics().LogFirebaseEvent_Impression(answered ? "panel" : "notification.permission.panel");
  if (answered) UIManager::instance->dailyLoginDone = true;
  showRoomHud(true);
  ResetPanel();
  if (auto& quests = QuestManager::instance) quests->CheckQuestDelayed(0.2f);
}

void DailyRewardHandler::AcceptNotification() {
  analytics().LogFirebaseEvent_ButtonTap("yes");
  // Stays in force until OnPermissionExit lifts it.
  forcePauseInterstitial(true);
  showRoomHud(false);
  restart(routine, RequestAuthorization());
}

// After a first refusal the question stays up, and the player may try again or answer no.
Routine DailyRewardHandler::RequestAuthorization() {
  // While a prompt is pending, a second yes raises no other and just waits again.
  if (permissionIs({NotRequested, Denied})) promptForPush();
  co_await until([] { return !permissionIs({NotRequested, Denied, Pending}); });
  OnPermissionExit();
}

void DailyRewardHandler::DeclinePermission() {
  analytics().LogFirebaseEvent_ButtonTap("no");
  OnPermissionExit();
}

void DailyRewardHandler::OnPermissionExit() {
  analytics().LogFirebaseEvent_Impression("panel");
  // Needed after a no, when an earlier yes may still be waiting in RequestAuthorization: a later
  // change of status would end that wait and run this exit again.
  routine.stop();
  NotificationAlertShown = true;
  UIManager::instance->dailyLoginDone = true;
  forcePauseInterstitial(false);
  showRoomHud(true);
  notificationReminder->setActive(false);
  processDeals();
}

}  // namespace tessara
