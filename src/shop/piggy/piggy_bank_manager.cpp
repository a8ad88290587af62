/*
 * Decides from the stored gems, the level and the remote switches whether the piggy bank is on
 * offer. ApplyRemoteData sets the switches and the end time that PiggyBankActive weighs on later
 * calls. Asking can also write: review mode fills the bank, and reading the end time may replace
 * the stored one.
 */
#include "shop/piggy/piggy_bank_manager.h"

#include "analytics/config/remote_config_handler.h"
#include "core/framework/persistent.h"
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "engine/io/clock.h"
#include "shop/store/products.h"

namespace tessara {
namespace {
constexpr const char* kEndTime = "TreasureEndTime";
const TimeSpan kSwitchOffWait = TimeSpan::fromHours(48);
}  // namespace

void PiggyBankManager::onCreate() { becomePersistentInstance(Instance, *this); }

bool PiggyBankManager::PiggyBankActive() {
  if (TreasureReviewModeActive && GameConstants::NormalLevel >= 2) {
    GameConstants::GemsPiggyBank = GameConstants::PiggyMaxValue();
    return true;
  }
  // A switched-off bank stays on offer until its end time has passed, and the level test below
  // still applies meanwhile.
  if (TreasureDeactive && TreasureEndTimeActive && TreasureEndTime() <= deviceClock().utcNow()) return false;
  return GameConstants::NormalLevel >= GameConstants::NextPiggyBankStartLevel;
}

bool PiggyBankManager::CanShowPiggyPanelOnce() const {
  return ShowPiggyPanelOnce && GameConstants::GemsPiggyBank >= GameConstants::PiggyMinValue();
}

std::string PiggyBankManager::PiggyBankStatus() {
  if (!PiggyBankActive()) return "Inactive";
  return GameConstants::GemsPiggyBank >= GameConstants::PiggyMaxValue() ? "Full" : "NotFull";
}

// A clock that was set back cannot keep a switched-off bank for longer than its wait.
DateTime PiggyBankManager::TreasureEndTime() const {
  const DateTime stored = DateTimeHandler::GetDateTimeData(kEndTime);
  const DateTime held = heldEnd(stored, deviceClock().utcNow(), kSwitchOffWait);
  if (held != stored) DateTimeHandler::SetDateTimeData(kEndTime, held);
  return held;
}

void PiggyBankManager::ApplyRemoteData(const Json& root) {
  TreasureDeactive = RemoteConfigHandler::ReadBool(root, "piggy_off");
  TreasureReviewModeActive = RemoteConfigHandler::ReadBool(root, "piggy_review_mode");
  InterstitialAdInterval = static_cast<float>(RemoteConfigHandler::ReadInt(root, "interstitial_ad_interval_in_sec"));
  const DateTime now = deviceClock().utcNow();
  if (TreasureDeactive) {
    // The flag must still be unset when PiggyBankActive is asked here, so that no end time is
    // weighed yet. Only the first arrival of the switch-off starts the wait; a repeat finds the
    // flag set and does not extend it.
    if (PiggyBankActive() && !TreasureEndTimeActive) DateTimeHandler::SetDateTimeData(kEndTime, now + kSwitchOffWait);
    TreasureEndTimeActive = true;
  } else if (TreasureEndTimeActive) {
    TreasureEndTimeActive = false;
    DateTimeHandler::SetDateTimeData(kEndTime, now);
    // With the switch-off lifted, only the level counts outside review mode, so a bank below its
    // start level loses its gems.
    if (!PiggyBankActive()) GameConstants::GemsPiggyBank = 0;
  }
}

std::string PiggyBankManager::GetPiggySprite() const { return piggyProduct(GameConstants::PiggyActiveIndex).picture; }

}  // namespace tessara
