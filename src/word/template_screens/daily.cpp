/*
 * Keeps the daily challenge's date in the saved game data and runs the gift popup from tap to
 * close. On its first frame the component either seeds the dates of a first run or compares the
 * stored date with the device clock; once enough days have passed it sets canPlay and dates the
 * challenge anew. The popup draws one amount, fades it in, and closes on either button.
 */
#include "word/template_screens/daily.h"

#include "core/framework/timer.h"
#include "engine/io/clock.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "word/board/ui_moves.h"
#include "word/game/game_manager_word.h"

namespace tessara {
namespace {

constexpr const char* kFirstRunKey = "FirstLoginApp";

GameManagerWord& game() { return *GameManagerWord::Instance(); }

}  // namespace

void DailyChallenge::onFirstFrame() {
  if (game().makeLevelPosition) return;
  const DateTime now = deviceClock().localNow();
  if (store().getInt(kFirstRunKey) == 0) {
    store().setInt(kFirstRunKey, 1);
    SetTime();
    for (const char* key : {"TimeGetReward", "TimeNextDay"}) store().setText(key, now.format());
    return;
  }
  const auto last = game().dataInGame.ChallengeDate();
  canPlay = last && (now - *last).days() >= game().dataInGame.totalDay;
  if (canPlay) SetTime();
}

void DailyChallenge::SetTime() {
  DataInGame& data = game().dataInGame;
  // With the date one day back and totalDay at 2, the check in onFirstFrame passes again a day
  // from now.
  data.SetChallengeDate(deviceClock().localNow().addDays(-1));
  data.totalDay = 2;
  data.newLevelDailyChallenge = true;
  game().SaveData();
}

void DailyGiftPopup::OnEventGiftClicked() {
  game().dataInGame.SetGiftDate(deviceClock().localNow());
  game().SaveData();
  const auto& gifts = game().rewardDailyGifts;
  rewardText->setNumber(at(gifts, rng().range(0, countOf(gifts))));
  start(OpenGift());
}

Routine DailyGiftPopup::OpenGift() {
  // The box gives up input before it fades, so a second tap cannot draw another amount.
  giftContainer->blocksInput = false;
  animateAlpha(*giftContainer, 0, 0.3f);
  co_await seconds(0.3);
  animateAlpha(*giftInfor, 1, 0.2f);
  co_await seconds(0.15);
  giftInfor->blocksInput = true;
}

void DailyGiftPopup::OnEarnReward() {
  btn_x2Reward->setInteractable(false);
  btn_noTks->setInteractable(false);
  Timer::Schedule(*this, 0.3f, [this] { Hide(false); });
}

}  // namespace tessara
