/*
 * Shows one task with its progress and acts on its Go button. Go turns the kind of task into a
 * route, lets the room open the matching place, and closes the quest screen. Sharing and feedback
 * differ: the screen stays open, the task counts when the app goes to the background, and a
 * thank-you follows. These tasks are therefore credited for leaving the app, not for what the
 * player does outside it.
 */
#include "rewards/quests/quest_info_stat.h"

#include "analytics/analytics_handler.h"
#include "core/hub/dont_destroy.h"
#include "core/settings/outreach.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rewards/quests/quest_table.h"
#include "rewards/quests/quest_ui.h"
#include "rooms/furniture/unlock_button.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/screen/ui_manager.h"
#include "shop/free_gems/ui_offerwall.h"

namespace tessara {
namespace {

using Quest = QuestManager::AllQuests;

enum class Route { Nowhere, Play, Furniture, BonusFurniture, Shop, FreeGems, OutOfTheApp };

Route routeOf(Quest quest) {
  using enum QuestManager::AllQuests;
  switch (quest) {
    case SPEND_MONEY_RANGE:
    case UNLOCK_FURNITURE_RANGE:
    case COMPLETE_ROOM:
      return Route::Furniture;
    case GET_FURNITURE_BONUS:
      return Route::BonusFurniture;
    case SHARE_GAME:
    case FEEDBACK:
      return Route::OutOfTheApp;
    case MAKE_IN_APP_PURCHASE:
    case PURCHASE_BOOSTER:
    case PURCHASE_MAGICAL_BOOSTER:
      return Route::Shop;
    case WATCH_AD_FOR_2X_REWARD:
    case EARN_GEMS:
      return Route::FreeGems;
    case COLLECT_DAILY_LOGIN_BONUS:
    case EARN_MAGIC_BOOSTERS:
      return Route::Nowhere;
    default:
      // A new kind of task leads to play unless it is listed above; only the zero value, which
      // stands for no task, leads nowhere.
      return quest == Quest{} ? Route::Nowhere : Route::Play;
  }
}

void pointAtFurniture(UIManager& room, bool needsBonus) {
  const std::vector<UnlockButton*> buttons = scenes().findAll<UnlockButton>();
  // With no unlock button in the loaded scenes there is nothing to point at, so a message explains
  // the task instead.
  if (buttons.empty()) return room.ShowGenericMessage(DontDestroy::Translate("completeRoomQuestDesc"));
  if (needsBonus && std::none_of(buttons.begin(), buttons.end(), [](auto* each) { return each->hasReward; }))
    return room.ShowGenericMessage(DontDestroy::Translate("bonusFurntiureQuestDesc"));
  room.PopInfo();
}

void follow(Route route, UIManager& room) {
  if (route == Route::Play) room.GoToTask();
  if (route == Route::Shop) room.LoadStore();
  if (route == Route::Furniture || route == Route::BonusFurniture)
    pointAtFurniture(room, route == Route::BonusFurniture);
  // For free gems the main HUD is not switched on, and the offerwall opens if it exists.
  if (route != Route::FreeGems) return room.mainHUD->setActive(true);
  if (auto& panels = UIStoryCanvasHandler::instance; panels && panels->offerwall) panels->offerwall->OnEnterAnimation();
}

}  // namespace

void QuestInfoStat::Show(int taskSlot, const QuestInfo& info, int taskTarget) {
  slot = taskSlot;
  target = taskTarget;
  curQuest = info.quest;
  // Read once, so progress made later appears only after another Show.
  currentProgress = QuestManager::GetProgressForTask(curQuest);
  questDescriptionText->setText(info.Describe(target));
  iconImage->picture = info.questIcon;
  goButton->name = fmt::format("Go {}", slot);
  UpdateQuestStat();
}

void QuestInfoStat::UpdateQuestStat() {
  const bool isCompleted = currentProgress >= target;
  goButton->setActive(!isCompleted);
  correctSign->setActive(isCompleted);
  // Progress below zero reads as none: -1 of 5 shows 0/5.
  progressText->setText(isCompleted ? "" : fmt::format("{}/{}", std::max(currentProgress, 0), target));
}

void QuestInfoStat::Go() {
  // Leaving now would unload the screen while a chest is still travelling through it.
  if (QuestUI::instance->showingUnlockAnimation) return;
  QuestManager::SetClickedOnGoButton(slot, 1);
  analytics().LogFirebaseEvent_ButtonTap("go");
  const Route route = routeOf(curQuest);
  const bool staysOpen = route == Route::OutOfTheApp;
  if (!staysOpen && route != Route::Nowhere) analytics().LogFirebaseEvent_Impression("panel");
  if (curQuest == Quest::WATCH_AD_FOR_2X_REWARD) analytics().LogFirebaseEvent_Impression("panel");
  if (auto& room = UIManager::instance) {
    room->questArrow->setActive(false);
    follow(route, *room);
  }
  if (staysOpen) return LeaveTheApp();
  QuestUI::PlayButtonSound();
  // Comes last, because it closes the scene that holds this row.
  scenes().unload(node().scene());
}

void QuestInfoStat::LeaveTheApp() {
  QuestUI::instance->showLoadingForQuest = true;
  // Set before the link or the share sheet opens, as either may send the app to the background,
  // where onPause looks for it.
  leavingForTask = true;
  QuestManager::instance->receivedTimeFromInternet = true;
  // The thank-you comes even if the app is never paused, but only onPause counts the progress.
  restart(thankYou, ThankLater());
  if (curQuest == Quest::FEEDBACK) return openLink(settings().feedbackForm);
  shareGame();
}

void QuestInfoStat::onPause(bool paused) {
  // The exchange clears the mark, so one Go counts once however often the app is paused, and a
  // pause without a Go counts nothing.
  if (!paused || !std::exchange(leavingForTask, false)) return;
  QuestManager::AddProgressForTask(curQuest, 1);
  forcePauseInterstitial(true);
  // Replaces the wait begun in LeaveTheApp, so the player is thanked once, not twice.
  restart(thankYou, ThankLater());
}

Routine QuestInfoStat::ThankLater() {
  co_await seconds(2);
  if (curQuest == Quest::FEEDBACK)
    QuestUI::instance->ShowHideFeedbackThankYou(true);
  else
    QuestUI::instance->ShowHideShareThankYou(true);
}

}  // namespace tessara
