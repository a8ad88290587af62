/*
 * Pays finished daily tasks and announces that quests are unlocked. CheckIfAnyQuestIsCompleted
 * drives both: it queues the announcement once the level is reached, and pays only while
 * CanPayTasks finds a fetched time and nothing in the way. Paying adds stars to the daily and
 * weekly tracks, marks the task complete, and then updates the banner, the HUD button and the
 * quest screen if it is open.
 */
#include "rewards/quests/quest_manager.h"

#include "analytics/events_helper.h"
#include "core/framework/persistent.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/daily_login/daily_reward_handler.h"
#include "rewards/events/ui.h"
#include "rewards/quests/quest_button.h"
#include "rewards/quests/quest_table.h"
#include "rewards/quests/quest_ui.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/screen/ui_edit_design.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/free_gems/ui_offerwall.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

const ResetAtLaunch statics{QuestManager::snapPosition};

bool roomIsBusy() {
  if (UIManager::instance && UIManager::instance->optionsPanel->activeInHierarchy()) return true;
  const auto& panels = UIStoryCanvasHandler::instance;
  return panels && (panels->storyHUDHandler->PiggyPanelActive() || panels->editDesign->activeInHierarchy());
}

bool roomPopupShowing() {
  const auto& panels = UIStoryCanvasHandler::instance;
  if (panels && (panels->storyHUDHandler->PiggyPanelActive() || (panels->offerwall && panels->offerwall->activeSelf())))
    return true;
  return scenes().isLoaded("SpecialDeal");
}

constexpr const char* kUnlockedRetry = "QuestsUnlockedRetry";

}  // namespace

void QuestManager::onCreate() { becomePersistentInstance(instance, *this); }

void QuestManager::CheckIfAnyQuestIsCompleted() {
  if (!ReturnUsersGift::returningUsersGiftDone) return;
  // Asked before CanPayTasks, so the announcement does not depend on a fetched time.
  if (GameConstants::NormalLevel >= GameConstants::levelToStartQuests) ShowQuestsUnlocked();
  if (!CanPayTasks()) return;
  QuestRefreshed = 0;
  if (UIManager::instance) PayFinishedTasks();
  CheckIfAnyGiftIsAvailable();
}

Routine QuestManager::CheckSoon() {
  co_await seconds(0.2);
  CheckIfAnyQuestIsCompleted();
}

bool QuestManager::CanPayTasks() const {
  // A finished task loses nothing when this is false: its progress stays stored, and a later check
  // the same day pays it.
  return receivedTimeFromInternet && !roomIsBusy() && !WordGui::instance && !GameConstants::WordGameActive &&
         MobileAdHandler::OfferwallGemCount <= 0 && !scenes().isLoaded("SpecialDeal");
}

void QuestManager::PayFinishedTasks() {
  std::vector<const QuestInfo*> paid;
  int lastTarget = 0;
  for (int slot = 0; slot < dailyQuestsCoutMax; ++slot) {
    const QuestInfo& info = questInfoAt(GetQuest(slot));
    const int target = GetQuestCount(slot);
    const bool drawn = target > 0;
    // A target of 0 marks a slot without a task, which would otherwise pass as finished with 0 of
    // 0. The complete mark keeps a task from being paid again at each check.
    if (!drawn || GetProgressForTask(info.quest) < target || GetTaskComplete(info.quest)) continue;
    paid.push_back(&info);
    lastTarget = target;
    ReportTask(slot, GetRemainingTimeDaily(), GetRemainingTimeWeekly());
    DailyQuestStars += kStarsPerTask;
    WeeklyQuestStars += kStarsPerTask;
    SetTaskComplete(info.quest);
    if (const std::string tag = info.CompletionTag(target); !tag.empty()) EventsHelper::LogEventGA(tag);
  }
  if (paid.empty()) return;

  ShowHideNotification(true, paid, lastTarget);
  QuestButton::Refresh();
  // Rebuilding the list during an unlock would disturb the travelling chest, so the screen is left
  // alone until then.
  if (const auto& screen = QuestUI::instance; screen && !screen->showingUnlockAnimation) {
    // The old rows go first, because GetTodaysQuest only adds rows.
    screen->ClearQuestsUI();
    GetTodaysQuest();
    screen->UpdateQuestPoints();
  }
}

void QuestManager::GetTodaysQuest() {
  for (int slot = 0; QuestUI::instance && slot < dailyQuestsCoutMax; ++slot)
    QuestUI::instance->CreateQuestsList(slot, questInfoAt(GetQuest(slot)), GetQuestCount(slot));
}

void QuestManager::ShowQuestsUnlocked() {
  after(0.5, [this] { LoadQuestsUnlocked(); });
}

void QuestManager::LoadQuestsUnlocked() {
  const auto& room = UIManager::instance;
  // Every check past the starting level queues another call, so questUnlockAdded is what keeps the
  // scene from loading twice.
  if (!room || questUnlockAdded || ShowedQuestUnlock != 0 || FirtAnimationQuest != 0) return;
  // These cases give up without a retry; the next CheckIfAnyQuestIsCompleted queues a new attempt.
  if ((!room->dailyLoginDone && scenes().find<DailyRewardHandler>()) || UI::instance) return;
  // The announcement waits for the room's other popups instead of covering them.
  if (roomPopupShowing()) {
    // Several queued calls can arrive while a popup is open; together they keep one retry going,
    // every half second.
    if (!isInvoking(kUnlockedRetry)) invoke(kUnlockedRetry, 0.5, [this] { LoadQuestsUnlocked(); });
    return;
  }
  scenes().loadAdditive("QuestUnlocked");
  questUnlockAdded = true;
}

void QuestManager::CompleteTaskCheat() {
  constexpr int kLastKind = 24, kPlenty = 50000;
  AddProgressForTask(static_cast<AllQuests>(counterTaskComplete), kPlenty);
  CheckIfAnyQuestIsCompleted();
  // Each call moves on to the next kind, and after 24 the remainder of 25 by 25 leads back to 0.
  counterTaskComplete = (counterTaskComplete + 1) % (kLastKind + 1);
}

}  // namespace tessara
