/*
 * Keeps the stored number of lives together with two stored dates, the next refill and the end of
 * unlimited lives. While timerActive is set, each frame recomputes the time left, and GainEnergy
 * adds a life when none remains. The state is read again when the device regains focus, so time
 * spent away is caught up from the stored dates.
 */
#include "word/lives/energy_manager.h"

#include <fmt/format.h>

#include "core/framework/persistent.h"
#include "core/state/game_constants.h"
#include "engine/io/clock.h"
#include "engine/io/store.h"

namespace tessara {
namespace {

constexpr StoredCount kCount{"lifes", 5};  // full: maxEnergyCount
constexpr const char* kPurchasedKey = "energyPurchased";
constexpr const char* kRefillDate = "energy";
constexpr const char* kInfiniteDate = "infiniteEnergy";
constexpr int kMostLaunchesCounted = 100;

DateTime now() { return deviceClock().utcNow(); }

// Minutes and seconds below an hour.
std::string livesText(TimeSpan left) {
  // An overdue time is shown as 00:00, not as a negative one.
  left = std::max(left, TimeSpan{});
  if (left < TimeSpan::fromHours(1)) return fmt::format("{:02}:{:02}", left.minutes(), left.seconds());
  return countdownText(left);
}

}  // namespace

void EnergyManager::onCreate() {
  // The count stops at 100: 99 becomes 100, and 100 is cut to 99 and raised to 100 again.
  GameConstants::NewGameLaunchCounter =
      std::min<int>(GameConstants::NewGameLaunchCounter, kMostLaunchesCounted - 1) + 1;
  if (becomePersistentInstance(Instance, *this)) readStoredState();
}

void EnergyManager::readStoredState() {
  timerActive = false;
  MyEnergyCount();
  currentSystemDateTime = now();
  energyUpdateSystemDateTime = storage.GetLocalTime(kRefillDate);
  infiniteDateTime = storage.GetLocalTime(kInfiniteDate);
  if (!IsPurchased()) UpdateTimerData();
  deviceActive = true;
}

void EnergyManager::onFrame() {
  if (timerActive) UpdateTimerData();
}

void EnergyManager::onFocus(bool focused) {
  // readStoredState sets deviceActive, so a focus event right after creation does not read
  // everything twice.
  if (focused && !deviceActive) readStoredState();
  deviceActive = focused;
}

int EnergyManager::MyEnergyCount() { return energyCount = kCount; }

void EnergyManager::SetMyEnergyCount(int count) { kCount = energyCount = count; }

bool EnergyManager::InfiniteLifeActive() const { return infiniteDateTime > now(); }

bool EnergyManager::IsPurchased() { return store().getInt(kPurchasedKey) == 1; }

void EnergyManager::SetIsPurchased(bool purchased) {
  if (purchased) store().setInt(kPurchasedKey, 1);
}

void EnergyManager::setNextRefill(DateTime time) {
  energyUpdateSystemDateTime = time;
  storage.SetLocalTime(kRefillDate, time);
}

void EnergyManager::UpdateTimerData() {
  currentSystemDateTime = now();
  const TimeSpan period = TimeSpan::fromMinutes(energyUpdateTimeInMinutes);
  if (heldEnd(energyUpdateSystemDateTime, currentSystemDateTime, period) != energyUpdateSystemDateTime)
    setNextRefill(currentSystemDateTime + period);
  // During an unlimited window the countdown runs to the window's end, and no life is gained until
  // that has passed.
  difference = (InfiniteLifeActive() ? infiniteDateTime : energyUpdateSystemDateTime) - currentSystemDateTime;
  differenceTime = livesText(difference);
  timerActive = difference > TimeSpan{};
  if (!timerActive) GainEnergy();
}

// Clamping before the step repairs a bad stored count too: with a maximum of 5, a stored 7 becomes
// 4 and then 5, and -2 becomes 0 and then 1.
void EnergyManager::AddEnergy() { SetMyEnergyCount(std::clamp(MyEnergyCount(), 0, maxEnergyCount - 1) + 1); }

void EnergyManager::GainEnergy() {
  AddEnergy();
  // At the maximum no new date is set and the timer stays off; LoseEnergy starts the next period.
  if (energyCount >= maxEnergyCount) return;
  // From the last refill and not from now, so that every period spent away counts.
  setNextRefill(energyUpdateSystemDateTime.addMinutes(energyUpdateTimeInMinutes));
  timerActive = true;
}

void EnergyManager::LoseEnergy() {
  if (IsPurchased()) return;
  // Only a loss from full lives starts a period. At 3 of 5 one is already running, and restarting
  // it would lengthen the wait.
  if (MyEnergyCount() >= maxEnergyCount) {
    setNextRefill(now().addMinutes(energyUpdateTimeInMinutes));
    timerActive = true;
  }
  SetMyEnergyCount(std::max(energyCount, 1) - 1);
}

void EnergyManager::ActivateInfiniteLife(DateTime deactivateDateTime) {
  SetMyEnergyCount(maxEnergyCount);
  // With 20 minutes left and a new end one hour from now, the window closes in 80 minutes.
  const TimeSpan left = std::max(storage.GetLocalTime(kInfiniteDate) - now(), TimeSpan{});
  storage.SetLocalTime(kInfiniteDate, deactivateDateTime + left);
  infiniteDateTime = storage.GetLocalTime(kInfiniteDate);
  timerActive = true;
}

void EnergyManager::ClampTimer(int maxTimer) {
  difference = energyUpdateSystemDateTime - currentSystemDateTime;
  setNextRefill(difference.minutes() > maxTimer ? currentSystemDateTime.addMinutes(maxTimer)
                                                : energyUpdateSystemDateTime);
}

void EnergyManager::BuyButton() {
  SetIsPurchased(true);
  SetMyEnergyCount(maxEnergyCount);
  timerActive = false;
}

void EnergyManager::ResetAll() { store().removeAll(); }

void buildEnergyManager(Node& root) { root.addChild("EnergyManager").add<EnergyManager>(); }

int GameConstants::lifes() { return EnergyManager::Instance ? EnergyManager::Instance->energyCount : 0; }

}  // namespace tessara
