/*
 * Drives the quest screen: it fills the list and the star counters, shows the notices, and reports
 * what the player sees and taps. Open asks QuestManager for the day's tasks, whose rows
 * CreateQuestsList adds, and then puts the list back where it was. The scroll position, the stars
 * and the task state live in QuestManager, so they outlast the screen. Notices that thank the
 * player close by reloading the whole scene, which shows the new state without patching the old
 * one.
 */
#include "rewards/quests/quest_ui.h"

#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_info_stat.h"
#include "rewards/quests/quest_table.h"
#include "rewards/quests/star_tiers.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/screen/ui_manager.h"
#include "rooms/screen/ui_story_selection_handler.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {

void QuestUI::onCreate() {
  instance = this;
  questsContainer->position = {};
}

void QuestUI::Open() {
  analytics().LogFirebaseEvent_Impression("quest.panel");
  QuestManager::GetTodaysQuest();
  UpdateQuestPoints();
  ShowRewardsDaily();
  // Comes after the tasks are requested, because CreateQuestsList moves the list to its top. A
  // glide still running would overwrite the restored position, so it is stopped first.
  tween::kill(*questsContainer);
  questsContainer->position = {0, QuestManager::snapPosition};

  if (auto& room = UIManager::instance) room->questsNotification->setActive(false);
  QuestManager::QuestStarted = 1;
  if (QuestManager::FirtAnimationQuest == 0) {
    // Stored before the glide starts, so leaving halfway does not bring it back. The list moves to
    // 488 and returns, two seconds each way.
    QuestManager::FirtAnimationQuest = 1;
    tween::sequence(questsContainer.get())
        .append(tween::move(*questsContainer, {0, 488}, 2))
        .append(tween::move(*questsContainer, {}, 2));
  }
  if (auto& ads = MobileAdHandler::instance) ads->RequestRewardedVideo();
}

void QuestUI::Rebuild() {
  // Open adds rows without removing old ones, so the list has to be emptied first.
  ClearQuestsUI();
  Open();
}

void QuestUI::onFrame() {
  if (auto& quests = QuestManager::instance)
    remainingTimeDailyQuest->setText(questText("dailyQuestResetDesc", quests->remainingTimeForDailyQuest));
  if (input().keyPressed("C")) Rebuild();
}

void QuestUI::CreateQuestsList(int slot, const QuestInfo& info, int target) {
  questsContainer->instantiate("Task", questInfoStat).require<QuestInfoStat>().Show(slot, info, target);
  questsContainer->position = {};
}

// Hidden as well, so that they take no room beside their successors until the frame ends.
void QuestUI::ClearQuestsUI() {
  for (const auto& row : questsContainer->children()) row->hide().destroy();
}

void QuestUI::UpdateQuestPoints() {
  // The text stops at the full mark, so 130 stars read "100/100", while the weekly count is shown
  // as it is.
  daily.pointsText->setText(fmt::format("{}/100", std::clamp(QuestManager::DailyQuestStars.get(), 0, 100)));
  weekly.pointsText->setNumber(QuestManager::WeeklyQuestStars);
  progressSlider->setValue(static_cast<float>(QuestManager::DailyQuestStars.get()));
}

void QuestUI::OnScroll() { QuestManager::snapPosition = questsContainer->position.y; }

void QuestUI::ExitQuests() {
  analytics().LogFirebaseEvent_ButtonTap("close");
  analytics().LogFirebaseEvent_Impression("panel");
  // The scroll position is saved before the scene with the list is unloaded.
  OnScroll();
  AudioManager::PlayOneShot(Sound::CrossButton);
  scenes().unload(node().scene());

  const auto& panels = UIStoryCanvasHandler::instance;
  // Without the rooms' canvas there is nothing to restore. With it, an open furniture choice is
  // confirmed before the HUD returns.
  if (!panels) return;
  if (panels->storySelectionHandler->panelActive) {
    UIManager::instance->ConfirmApplyOption();
    panels->storySelectionHandler->OnClickFurnitureResultButton();
  }
  panels->storyHUDHandler->OnEnable();
}

void QuestUI::PlayButtonSound() { AudioManager::PlayOneShot(Sound::BUTTON); }

void QuestUI::OnClickRewardOkayButton() {
  analytics().LogFirebaseEvent_ButtonTap("okay");
  analytics().LogFirebaseEvent_Impression("quest.panel");
}

void QuestUI::ShowHideNoads(bool show) {
  noAdsPanel->setActive(show);
  if (show)
    analytics().LogFirebaseEvent_Impression("no.network.panel");
  else
    OnClickRewardOkayButton();
}

// One method for both tracks; the name in the track's tiers makes the event differ.
void QuestUI::ShowHideCompleted(const Track& track, bool show) {
  track.completedPanel->setActive(show);
  if (show) return analytics().LogFirebaseEvent_Impression(fmt::format("{}.completed.panel", track.tiers->name));
  OnClickRewardOkayButton();
  PlayButtonSound();
}

// Of the three, the rating pays no task, and the feedback one reports no impression.
void QuestUI::ShowHideFeedbackThankYou(bool show) { ShowHideThankYou(*feedbackThankYou, show, nullptr, true); }
void QuestUI::ShowHideShareThankYou(bool show) { ShowHideThankYou(*shareThankYou, show, "share.thankyou.panel", true); }
void QuestUI::ShowHideRateThankYou(bool show) { ShowHideThankYou(*rateThankYou, show, "rate.thankyou.panel", false); }

// Closing a thank-you opens the screen afresh, with the task paid.
void QuestUI::ShowHideThankYou(Node& panel, bool show, const char* impression, bool paysTask) {
  PlayButtonSound();
  panel.setActive(show);
  if (impression && !show) analytics().LogFirebaseEvent_ButtonTap("okay");
  if (impression) analytics().LogFirebaseEvent_Impression(show ? impression : "panel");
  // The main panel is not shown again on closing, since the reloaded scene brings a fresh one.
  if (show) return mainPanel->setActive(false);
  // Paying comes before the reload, so the new screen already reads the finished task and its
  // stars.
  if (auto& quests = QuestManager::instance; quests && paysTask) quests->CheckIfAnyQuestIsCompleted();
  scenes().unload(node().scene());
  scenes().loadAdditive("Quests");
}

void QuestUI::onFocus(bool focused) {
  // The request is cleared as it is read, so the loading cover appears once and not at each later
  // return to the game.
  if (focused && std::exchange(showLoadingForQuest, false)) start(ShowLoadingScreen());
}

Routine QuestUI::ShowLoadingScreen() {
  loadingObj->setActive(true);
  co_await seconds(2);
  loadingObj->setActive(false);
}

}  // namespace tessara
