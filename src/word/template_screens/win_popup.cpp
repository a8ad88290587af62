/*
 * Runs the win popup: on showing it counts a first win, saves the level and starts the reward bar,
 * then its buttons lead to the next level or back to the menu. The bar starts from the progress
 * before the win and moves to the progress after it, so the order of steps in OnShowing matters.
 */
#include "word/template_screens/win_popup.h"

#include "core/audio/sound_manager.h"
#include "core/framework/screen_obj.h"
#include "core/framework/timer.h"
#include "engine/io/clock.h"
#include "engine/prelude.h"
#include "engine/ui/particles.h"
#include "word/game/game_manager_word.h"

namespace tessara {
namespace {

constexpr int kFullBar = GameManagerWord::COMPLETED_STAGES_EARN_GOLD;
// At 60 frames a second the bar moves at most about 0.3 in the second FillBar runs; the last line
// of FillBar sets whatever is left.
constexpr float kFillPerFrame = 0.005f;

GameManagerWord& game() { return *GameManagerWord::Instance(); }

// The cast comes before the division; dividing two ints would give 0 until the bar is full.
float barFill() { return static_cast<float>(game().dataInGame.ProgressEarnReward) / kFullBar; }

}  // namespace

void WinPopup::OnShowing(const PopupData&) {
  dailyRewardText->setText(fmt::format("Claim: {}", GameManagerWord::GOLD_REWARD_DAILY_CHALLENGE));
  SoundManager::Instance()->SoundPlayOneShot("complete_level");
  VisibleButtonDaily(true);
  rewardPoint->setActive(true);
  // Set before the count goes up, so the player sees the bar move from the old value.
  progressSlider->setValue(barFill());

  DataInGame& data = game().dataInGame;
  // Read before Save at the end of this method, so winning a completed level again moves neither
  // lastLevel nor the bar.
  const bool firstWin = !game().currentLevelData->IsLevelCompleted();
  if (firstWin) {
    ++data.lastLevel;
    ++data.ProgressEarnReward;
    game().SaveData();
  }
  progressText->setText(fmt::format("{}/{}", data.ProgressEarnReward, kFullBar));
  start(FillBar(barFill()));
  progressSliderObj->setActive(firstWin);
  dailyWinObj->setActive(game().DailyChallengeMode);
  normalWinObj->setActive(!game().DailyChallengeMode);
  game().currentLevelData->Save();
}

Routine WinPopup::FillBar(float CurrentFillAmount) {
  co_await seconds(0.1);
  for (float time = 0; time < 1; time += gameTime().delta) {
    const float fill = progressSlider->value();
    progressSlider->setValue(std::clamp(CurrentFillAmount, fill - kFillPerFrame, fill + kFillPerFrame));
    co_await nextFrame();
  }
  if (game().dataInGame.ProgressEarnReward >= kFullBar) {
    // The saved count starts over, but CurrentFillAmount was passed by value, so the bar stays
    // full until the next showing.
    game().dataInGame.ProgressEarnReward = 0;
    game().SaveData();
    rewardPoint->setActive(false);
  }
  progressSlider->setValue(CurrentFillAmount);
}

void WinPopup::OnEventNextLevel() {
  effWin->stop();
  game().PlayGameLastLevel();
}

void WinPopup::OnEarnReward() {
  // Stops a second press during the half second before the popup hides; OnShowing turns the
  // buttons on again.
  VisibleButtonDaily(false);
  effWin->stop();
  game().dataInGame.SetChallengeDate(deviceClock().localNow());
  game().currentLevelData->ClearData();
  game().SaveData();
  Timer::Schedule(*this, 0.5f, [this] {
    ScreenObjManager::Instance()->Show("menu");
    Hide(false);
  });
}

void WinPopup::VisibleButtonDaily(bool visible) {
  btn_x2Reward->setInteractable(visible);
  btn_noTks->setInteractable(visible);
}

}  // namespace tessara
