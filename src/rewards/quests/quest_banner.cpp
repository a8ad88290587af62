/*
 * Shows and hides the banner for newly completed tasks. Showing it schedules HideNotification
 * after four seconds, which plays the slide-out and half a second later lets HideCanvas switch the
 * canvas off. A tap skips that path, hides the canvas at once and opens the quest screen.
 */
#include "core/audio/audio_manager.h"
#include "core/effects/ui_particle_handler.h"
#include "engine/prelude.h"
#include "engine/ui/particles.h"
#include "rewards/quests/quest_table.h"
#include "rewards/quests/quest_ui.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/screen/ui_manager.h"

namespace tessara {

void QuestManager::ShowHideNotification(bool show, const std::vector<const QuestInfo*>& paid, int questCount) {
  if (!show) {
    NotificationActive = false;
    canvas->setEnabled(false);
    // Hiding through this method also opens the quest screen; the timed way out goes through
    // HideCanvas and does not.
    if (!QuestUI::instance) scenes().loadAdditive("Quests");
    return;
  }
  if (QuestUI::instance || FirtAnimationQuest == 0) return;
  // A banner that is still sliding out must not take this one with it.
  cancelInvoke("HideCanvas");
  canHideCanvas = true;
  canvas->setEnabled(true);
  notificationObject->replay("QuestNotification");
  shiny->play();
  AudioManager::PlayOneShot(Sound::QuestNotification);

  const int count = countOf(paid);
  // The list must hold at least one task here; PayFinishedTasks returns early when it is empty.
  const QuestInfo& first = *at(paid, 0);
  questIcon->picture = first.questIcon;
  completedTaskText->setTerm("Quests/youHaveCompletedTask", count);
  // questCount is the target of the last task paid, so it fits the description only when there is
  // just one.
  completedTaskDesc->setText(count == 1 ? first.Describe(questCount) : questText("tapToOpenDailyQuestsDetails"));
  dailyStarCountText->setNumber(count * kStarsPerTask);
  if (auto& room = UIManager::instance) room->particleHandler->ShowParticle(ERewardType::Star, count, 1.5f);

  cancelInvoke("HideNotification");
  invoke("HideNotification", 4, [this] { HideNotification(); });
  NotificationActive = true;
}

void QuestManager::HideNotification() {
  // False from the start of the slide-out until HideCanvas or a new banner, so a second call
  // cannot replay it.
  if (!canHideCanvas) return;
  canHideCanvas = false;
  notificationObject->play("QuestNotificationOut");
  cancelInvoke("HideCanvas");
  invoke("HideCanvas", 0.5, [this] { HideCanvas(); });
}

void QuestManager::HideCanvas() {
  NotificationActive = false;
  canHideCanvas = true;
  canvas->setEnabled(false);
}

void QuestManager::OnClickNotification() {
  if (scenes().isLoaded("SpecialDeal")) return;
  if (auto& panels = UIStoryCanvasHandler::instance) panels->storyHUDHandler->OnExitAnimation();
  ShowHideNotification(false);
  if (auto& room = UIManager::instance) {
    room->ShowHideOptionsPanel(false);
    room->mainHUD->setActive(true);
  }
}

}  // namespace tessara
