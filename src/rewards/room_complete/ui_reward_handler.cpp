/*
 * Drives the popup for a finished room's reward. OnInitialise copies the reward from GameManager,
 * lets the timed table replace it when the reward is to be queued, and then fills the widgets that
 * buildRewardHandler left blank. A claim goes one of two ways, chosen by Queued: the timed handler
 * takes the reward over, or Credit pays it at once.
 */
#include "rewards/room_complete/ui_reward_handler.h"

#include "analytics/analytics_handler.h"
#include "core/effects/ui_particle_handler.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/timed/room_complete_reward.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/reward_tables/room_payout.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"
#include "theme/theme.h"

namespace tessara {

void UIRewardHandler::OnInitialise() {
  const GameManager& room = *GameManager::instance;
  rewardType = room.rewardType;
  rewardAmount = room.rewardAmount;
  rewardTimeInSec = room.rewardTimeInSec;
  // Comes before the widgets are filled, because it may replace the type, the amount and the time.
  if (Queued()) TakeTimedReward();
  amountText->setNumber(rewardAmount);
  rewardIconImage->picture = payoutIcon(rewardType);
  setActive(true);
  timerText->setActive(rewardTimeInSec > 0);
  // Whole minutes: 5400 seconds show as 90.
  timerText->setTerm("paymentCompleteIn", rewardTimeInSec / 60);
}

// A timed reward pays what its own table, with the room's override, says: so that is what the popup shows.
void UIRewardHandler::TakeTimedReward() {
  const TimerBaseRewardSubData entry =
      TimerBaseRewardHandler::Instance->GetTimerBaseRewardData(ETimerRewardType::RoomComplete, TimedRewardId());
  // Without a usable table entry, the values copied from the room stay.
  if (entry.rewardId.empty() || entry.rewards.empty()) return;
  std::tie(rewardType, rewardAmount) = std::pair(entry.rewards.front().rewardType, entry.rewards.front().rewardValue);
  rewardTimeInSec = entry.timeInSecond;
}

std::string UIRewardHandler::TimedRewardId() { return roomCompleteRewardId(GameManager::instance->storyNumber); }

// The last test also covers the callers, which dereference the Instance without a check of their
// own.
bool UIRewardHandler::Queued() const {
  return rewardTimeInSec > 0 && analytics()._version_2_7_1 && TimerBaseRewardHandler::Instance;
}

void UIRewardHandler::OnClickClaimButton() {
  if (Queued()) {
    TimerBaseRewardHandler& timed = *TimerBaseRewardHandler::Instance;
    timed.AddTimerBaseReward(ETimerRewardType::RoomComplete, TimedRewardId());
    return timed.StartTweenWithSpeed(*yourRewardButtonRect, true);
  }
  rewardAmount = GameManager::instance->rewardAmount;  // a video may just have doubled it
  amountText->setNumber(rewardAmount);
  Credit();
}

void UIRewardHandler::Credit() {
  // When payRoomReward returns false, nothing is counted for quests, logged or animated.
  if (!payRoomReward(rewardType, rewardAmount, GameConstants::WatchedAdOnLevelEnd == 1)) return;
  countEarnedForQuests(rewardType, rewardAmount);
  logRewardOrigin(rewardType, rewardAmount, EventsHelper::AllRewardSources::ROOM_COMPLETE);
  UIStoryCanvasHandler::instance->particleHandler->ShowParticle(rewardType, rewardAmount, 0.1f);
}

void UIRewardHandler::OnRewardedVideoCompleted() {
  GameConstants::RoomCompleteQuestDone = true;
  EventsHelper::LogEventGA(fmt::format("2x_claim{}", GameManager::instance->storyNumber));
  // Set before the claim, because Credit hands this flag to payRoomReward.
  GameConstants::WatchedAdOnLevelEnd = 1;
  UIManager::instance->ClaimReward();
}

// The claim may have handed this rect to the timed handler, so its button is removed here before
// the popup goes.
void UIRewardHandler::onDestroy() {
  if (Queued() && yourRewardButtonRect) TimerBaseRewardHandler::Instance->RemoveButton(*yourRewardButtonRect);
}

// The popup stays hidden with blank texts until OnInitialise fills and shows it.
UIRewardHandler& buildRewardHandler(Node& parent) {
  Node& root = parent.addChild("Room Reward", {}, {760, 440}).hide();
  auto& popup = root.add<UIRewardHandler>();
  theme::rays(root, {0, 90}, 420, theme::kGold);
  popup.rewardIconImage = theme::icon(root, "", {0, 100}, 200);
  theme::twinkles(root, {0, 90}, {380, 240});
  popup.amountText = theme::label(root, "Amount", "", {0, -56}, {420, 100}, 84, theme::Style::Display);
  popup.timerText = theme::label(root, "Wait", "", {0, -166}, {740, 104}, 38, theme::Style::Body);
  // The button that lands here only shows where the reward went: the room is left before it could be used.
  popup.yourRewardButtonRect = root.addChild("Room Reward Spot", {300, 110}, {130, 130});
  popup.yourRewardButtonRect->blocksInput = false;
  return popup;
}

}  // namespace tessara
