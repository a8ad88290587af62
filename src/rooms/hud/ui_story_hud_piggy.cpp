/*
 * Keeps the piggy bank's button on the HUD in step with the bank: its visibility, its countdown
 * and its gem count. SetUpPiggyBank comes first, because it copies the bank's state into
 * treasureChestActive, treasureTimerActive and treasureEndTime, which the later steps test.
 * ShowHidePiggyBank then compares the gems shown last time with those held now and starts a rising
 * count, a shake or neither. Both animations are routines that wait for loading to end.
 */
#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "core/effects/stored_counter.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/io/clock.h"
#include "engine/prelude.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "shop/piggy/ui_piggy_bank_handler.h"

namespace tessara {

// Gives at most two units, and with whole days left it passes over a zero hour for the next unit
// that isn't zero: 1 day, 0 hours and 5 minutes gives "1 DAY 5M", while exactly 2 days gives "2
// DAYS 0H".
std::string UIStoryHUDHandler::PiggyTimeText(TimeSpan remaining) {
  const int d = remaining.days(), h = remaining.hours(), m = remaining.minutes(), s = remaining.seconds();
  if (d >= 1) {
    const std::string days = fmt::format("{} {} ", d, d >= 2 ? "DAYS" : "DAY");
    if (h == 0 && m >= 1) return fmt::format("{}{}M", days, m);
    if (h == 0 && s >= 1) return fmt::format("{}{}S", days, s);
    return fmt::format("{}{}H", days, h);
  }
  if (h >= 1) return m == 0 && s >= 1 ? fmt::format("{}H {} S", h, s) : fmt::format("{} H {}M", h, m);
  return m >= 1 ? fmt::format("{}M {}S", m, s) : fmt::format("{}S", s);
}

void UIStoryHUDHandler::SetUpPiggyBank() {
  const auto& bank = PiggyBankManager::Instance;
  treasureChestActive = bank && bank->PiggyBankActive();
  if (treasureChestActive) {
    piggyIconEmptyImage->picture = bank->GetPiggyIconEmptySprite();
    piggyIconImage->picture = bank->GetPiggyIconSprite();
    treasureEndTime = bank->TreasureEndTime();
    // An active bank whose end time isn't ahead still gets its button, but in the place used
    // without a timer, and UpdatePiggyTimer then leaves it alone.
    treasureTimerActive = treasureEndTime > deviceClock().utcNow();
    piggyBankTimerContainer->setActive(treasureTimerActive);
    piggyBankRectElement->position =
        treasureTimerActive ? treasureButtonTimerStartPosition : treasureButtonStartPosition;
  }
  TogglePiggyBankButton(treasureChestActive);
  ShowHidePiggyBank();
}

void UIStoryHUDHandler::UpdatePiggyTimer() {
  if (!treasureChestActive || !treasureTimerActive) return;
  const TimeSpan remaining = treasureEndTime - deviceClock().utcNow();
  if (remaining.ticks > 0) return piggyBankTimerText->setText(PiggyTimeText(remaining));
  TogglePiggyBankButton(false);
  // Clearing this makes later calls return at the top, and also stops ShowHidePiggyBank from
  // animating a hidden button.
  treasureChestActive = false;
}

void UIStoryHUDHandler::ShowPiggyGems(int gems) {
  const bool full = gems >= GameConstants::PiggyMaxValue();
  fullPiggyBankButton->setActive(full);
  unfillPiggyBankButton->setActive(!full);
  full ? piggyBankGemsText->setTerm("full") : piggyBankGemsText->setNumber(gems);
}

void UIStoryHUDHandler::ShowHidePiggyBank() {
  if (!treasureChestActive) return;
  piggyTextRectElement->position = startPositionPiggyText;
  const int most = GameConstants::PiggyMaxValue();
  const int current = GameConstants::PiggyGemsShown();
  const int last = GameConstants::LastButtonGemsPiggyBank;
  theme::Counter& counter = counterOf(*piggyBankGemsText);
  // With 30 gems shown last time and 50 now, the counter starts at 30 and is held there until
  // CountUpPiggy lets go. If the count has dropped, it starts at the lower number and doesn't hop.
  counter.startFrom(std::min(last, current));
  if (last < current)
    restart(piggyCountUp, CountUpPiggy(counter.hold()));
  else if (current == most)
    restart(piggyShake, ShakePiggy());
  // Remembered so that the next showing doesn't repeat the same rise. A bank that has just filled
  // up therefore hops now and can shake only on a later showing.
  GameConstants::LastButtonGemsPiggyBank = current;
}

// The number rises at the top of the hop.
Routine UIStoryHUDHandler::CountUpPiggy(std::shared_ptr<void> rising) {
  co_await until([] { return !DontDestroy::Loading(); });
  Node& text = *piggyTextRectElement;
  tween::kill(text);
  text.position = startPositionPiggyText;
  co_await tween::moveY(text, startPositionPiggyText.y - 20, 0.3f).delay(0.5f);
  // Drops this routine's share of the hold on the counter, midway between the move out and the
  // move back.
  rising.reset();
  co_await tween::moveY(text, startPositionPiggyText.y, 0.3f);
}

Routine UIStoryHUDHandler::ShakePiggy() {
  co_await until([] { return !DontDestroy::Loading(); });
  // The exchange sets the flag and returns its old value, so the shake plays once until something
  // clears PiggyShake.
  if (std::exchange(PiggyBankManager::Instance->PiggyShake, true)) co_return;
  sequence.kill();
  tween::kill(*piggyTextRectElement);
  sequence = tween::sequence(this);
  // Offsets count from the stored start, not from the current place, so the closing 0 brings the
  // icon back exactly after 7 x 0.1 = 0.7 seconds.
  for (const float offset : {-10, 10, -10, 10, -10, 10, 0})
    sequence.append(tween::moveX(*piggyRectElement, startPositionPiggy.x + offset, 0.1f));
}

bool UIStoryHUDHandler::PiggyPanelActive() const {
  const auto& panel = storyCanvasHandler->piggyBankHandler;
  return piggyBankTutorial->activeSelf() || (panel && panel->activeSelf());
}

void UIStoryHUDHandler::OnClickPiggyButton() {
  analytics().LogFirebaseEvent_Impression("panel", false);
  analytics().LogFirebaseEvent_ButtonTap("piggy");
  AudioManager::PlayOneShot(Sound::BUTTON);
  storyCanvasHandler->piggyBankHandler->OnEnterAnimation();
}

void UIStoryHUDHandler::OnClickPiggyTutorialCloseButton() {
  analytics().LogFirebaseEvent_ButtonTap("piggy.tutorial.panel.close", true);
  analytics().LogFirebaseEvent_TutorialEvent("19_10025", "piggy_1", "7");
  analytics().LogFirebaseEvent_Impression("panel");
  AudioManager::PlayOneShot(Sound::BUTTON);
  piggyBankTutorial->setActive(false);
}

}  // namespace tessara
