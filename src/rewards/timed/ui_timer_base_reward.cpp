/*
 * Lists the waiting rewards, counts each down, and pays one when its button is pressed. The first
 * frame hides whatever screen lies below and copies the handler's list into rows; from then on the
 * rows run on their own counters. A claim pays the player and then has the handler remove and
 * save. Closing shows the screen below again and unloads the scene.
 */
#include "rewards/timed/ui_timer_base_reward.h"

#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/state/rewards.h"
#include "engine/base/strings.h"
#include "engine/io/clock.h"
#include "engine/prelude.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/reward_tables/room_payout.h"
#include "rooms/screen/ui_manager.h"
#include "rooms/stories/ui_story_handler.h"
#include "word/boosters/word_buy_particle.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

// In the word game, the coins of the level just won stay out of sight until the player is back in the room.

Text& textIn(const Node& row, std::string_view name) { return row.named(name).require<Text>(); }

// A word without a translation stands as it is, so plain text may be mixed with terms. Two
// untranslated words "a" and "b" give "a b ", with a space at the end.
std::string joinTranslated(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    const std::string translated = DontDestroy::Translate(word);
    text += (translated.empty() ? word : translated) + " ";
  }
  return text;
}

}  // namespace

void UITimerBaseReward::onFirstFrame() {
  analytics().LogFirebaseEvent_Impression("panel", false);
  analytics().LogFirebaseEvent_ButtonTap("yourRewards");
  analytics().LogFirebaseEvent_Impression("yourRewards");
  ShowScreenBelow(false);

  if (auto& handler = TimerBaseRewardHandler::Instance) {
    // Must come before the rows are made, because they copy the end and the full length of each
    // wait.
    handler->HoldWaits();
    for (const TimerBaseRewardSaveData& pending : handler->savedData) {
      const TimerBaseRewardSubData entry = handler->GetTimerBaseRewardData(pending.TimerRewardType, pending.RewardId);
      // A reward that is missing from the table gets no row but stays in the saved list.
      if (!entry.rewardId.empty()) AddRewardRow(pending, entry);
    }
  }
  // Counts reward rows only and comes before the challenge row, so the empty notice and a
  // challenge can appear together.
  if (items.empty())
    textIn(container->instantiate("Empty", emptyItemTemplate), "Description").setTerm("yourRewardZero");
  if (auto& levels = KivoGameLevelManager::Instance)
    if (const int dueLevel = levels->ChallengeLevelAvailableAfter(); dueLevel >= 1) AddChallengeRow(dueLevel);
}

void UITimerBaseReward::ShowScreenBelow(bool show) {
  // The word game is asked first, so when it is present the room is left as it is.
  if (auto& word = WordGui::instance) {
    word->ToggleGamePlayPanel(show);
  } else if (auto& room = UIManager::instance) {
    UIStoryHUDHandler& hud = *UIStoryCanvasHandler::instance->storyHUDHandler;
    show ? hud.OnEnterAnimation() : hud.OnExitAnimation();
    show ? room->HideSelectOptions() : room->HideAll();
  } else {
    // Found when hiding and kept, so that closing shows the same list again. Without one, both
    // steps do nothing.
    if (!show) storyList = scenes().find<UIStoryHandler>();
    if (storyList) storyList->setActive(show);
  }
}

void UITimerBaseReward::AddRewardRow(const TimerBaseRewardSaveData& pending, const TimerBaseRewardSubData& entry) {
  Node& row = container->instantiate(entry.rewardId, itemTemplate);
  textIn(row, "Header").setText(joinTranslated(entry.header));
  textIn(row, "Description").setText(joinTranslated(entry.description));
  // The row has space for the first reward only, though ClaimReward pays the whole list.
  if (!entry.rewards.empty()) {
    row.named("RewardIcon").require<Image>().picture = rewardIcon(entry.rewards.front().rewardType);
    textIn(row, "RewardAmount").setText(fmt::format("+{}", entry.rewards.front().rewardValue));
  }
  Node& claim = row.named("ClaimButton");
  claim.getInChildren<Text>()->setTerm("claim");
  // The button remembers an index, not an address, because items may move as more rows are added.
  // Claimed rows stay in the list, so the index keeps its meaning.
  claim.require<Button>().onClick.add(this, [this, index = countOf(items)] { ClaimReward(index); });
  items.push_back({pending.TimerRewardType, entry, row, CounterFor(pending.RemainingDateTime(), row), pending.EndUtc(),
                   pending.fullLength});
}

// Makes a running counter that swaps the timer for the claim button when it ends. The callback
// holds the row's node and not its item, which does not exist yet on the first call.
KivoTimeCounter UITimerBaseReward::CounterFor(float seconds, Node& row) {
  KivoTimeCounter counter(seconds, 0, ECounterType::Minutes, textIn(row, "Timer"), [&row] {
    row.named("TimerContainer").setActive(false);
    row.named("ClaimButton").setActive(true);
  });
  counter.Start();
  // Gives the counter one pass with no time elapsed, ahead of the row's first frame.
  counter.Update(0);
  return counter;
}

// Game time stood still while away, and the clock may have been set: each row counts again from the clock.
void UITimerBaseReward::onPause(bool paused) {
  if (paused) return;
  // Only rows that are still waiting get a new counter. On a claimed row its callback would bring
  // the claim button back, and the reward could be paid twice.
  for (UIItem& item : items)
    if (item.row && item.row->named("TimerContainer").activeSelf())
      item.counter = CounterFor(
          static_cast<float>(timeLeft(item.endUtc, deviceClock().utcNow(), item.fullLength).totalSeconds()), *item.row);
}

// This row is not put into items, so it has no countdown and ClaimReward cannot reach it.
void UITimerBaseReward::AddChallengeRow(int dueLevel) {
  Node& row = container->instantiate("na", itemTemplate);
  row.named("TimerContainer").setActive(false);
  row.named("RewardContainer").setActive(false);
  row.named("Challenge").setActive(true);
  textIn(row, "Header").setTerm("challengeLevelLower");
  // With dueLevel 21 the challenge opens once NormalLevel is 21; before that the text names level
  // 20 as the one to play.
  const bool due = GameConstants::NormalLevel >= dueLevel;
  textIn(row, "Description")
      .setText(due ? DontDestroy::Translate("challengeAvailable")
                   : replaceAll(DontDestroy::Translate("challengeLevelPlay"), "XX", std::to_string(dueLevel - 1)));
  Button& play = row.named("ClaimButton").require<Button>();
  // From here on the button can no longer be looked up in the row as "ClaimButton".
  play.node().name = "Play Challenge";
  play.node().getInChildren<Text>()->setTerm("play");
  play.setActive(true);
  // It starts the level from the room, and so does nothing over the menu or the word game.
  play.setInteractable(due && UIManager::instance && !WordGui::instance);
  play.onClick.add(*this, &UITimerBaseReward::PlayChallengeLevel);
}

void UITimerBaseReward::onFrame() {
  for (UIItem& item : items) item.counter.Update(gameTime().delta);
}

void UITimerBaseReward::ClaimReward(int index) {
  auto& handler = TimerBaseRewardHandler::Instance;
  // Without the handler the reward could not be taken off the saved list, so nothing is paid
  // either.
  if (!handler) return;
  const UIItem& item = at(items, index);
  analytics().LogFirebaseEvent_ButtonTap("claim");
  // The particles start from the row's icon, so its position is read while the row is in place.
  for (const auto& [kind, value] : item.timerBaseRewardSubData.rewards)
    GetRewardByType(kind, value, item.row->named("RewardIcon").worldPosition());
  // Hiding the button ends the claim for this row, since its item stays in the list.
  item.row->named("ClaimButton").setActive(false);
  item.row->named("RewardClaimed").setActive(true);
  // Erases the reward from the handler's list and saves. The rows hold their own copies, so they
  // are not disturbed.
  handler->RemoveTimerBaseReward(item.timerRewardType, item.timerBaseRewardSubData.rewardId);
  AudioManager::PlayOneShot(Sound::BUTTON);
}

void UITimerBaseReward::GetRewardByType(ERewardType kind, int amount, Vec2 from) {
  const bool coins = kind == ERewardType::Coins;
  // A payout that reports false counts for no quest and sends no particles.
  if (!payRoomReward(kind, amount, false)) return;
  // A claim of 50 coins over the word game raises OldCoins by 50 as well; elsewhere OldCoins is
  // left alone.
  if (coins && WordGui::instance) GameConstants::OldCoins += amount;
  countEarnedForQuests(kind, amount);
  if (!coins && kind != ERewardType::Gems) return;  // only these have a counter on this screen to fly to
  // Three particles fly a tenth of a second apart, whatever the amount.
  for (const float delay : {0.f, 0.1f, 0.2f})
    (coins ? coinParticle : gemsParticle)->SendParticleToEnd(from, 700, delay);
}

void UITimerBaseReward::PlayLandingSound() { AudioManager::PlayOneShot(Sound::COINPARTICLESFX); }

void UITimerBaseReward::OnCloseButton() {
  // skip is set when PlayChallengeLevel closes the screen. The tap on the close button is then not
  // logged and its sound not played, as the player pressed something else.
  if (!skip) analytics().LogFirebaseEvent_ButtonTap("close");
  analytics().LogFirebaseEvent_Impression("panel", !skip);
  ShowScreenBelow(true);
  if (!skip) AudioManager::PlayOneShot(Sound::BUTTON);
  // Comes last, because it unloads the scene that this screen itself belongs to.
  scenes().unload(node().scene());
}

void UITimerBaseReward::PlayChallengeLevel() {
  if (!UIManager::instance) return;
  // Must be set before OnCloseButton, which reads it.
  skip = true;
  analytics().LogFirebaseEvent_ButtonTap("challengeWordLevelPlay");
  OnCloseButton();
  // Closing has just brought the room's HUD back in, so it is sent out again before the game
  // starts. These last two lines use the room's objects only, as this screen's scene is already
  // being unloaded.
  UIStoryCanvasHandler::instance->storyHUDHandler->OnExitAnimation();
  UIManager::instance->StartGame();
}

}  // namespace tessara
