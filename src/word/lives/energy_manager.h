#pragma once

#include "core/time/date_time_handler.h"
#include "engine/fwd.h"

namespace tessara {

// The player's lives: a capped count that refills by the device's clock, and unlimited lives for a time or for good.
class EnergyManager : public Component {
 public:
  static inline Ref<EnergyManager> Instance;

  DateTimeHandler storage;
  int maxEnergyCount = 5;
  int energyUpdateTimeInMinutes = 30;
  int energyCount = 0;         // as last read or written
  std::string differenceTime;  // until the next life, or until the unlimited window ends

  int MyEnergyCount();
  void SetMyEnergyCount(int count);
  int timeRemaingMin() const { return difference.minutes(); }
  int timeRemaingSec() const { return difference.seconds(); }
  bool InfiniteLifeActive() const;
  static bool IsPurchased();
  static void SetIsPurchased(bool purchased);

  void AddEnergy();
  void GainEnergy();
  void LoseEnergy();
  // What is left of an open window is added to the new one. The end is in UTC.
  void ActivateInfiniteLife(DateTime deactivateDateTime);
  // Shortens the wait for the next life to at most this many minutes.
  void ClampTimer(int maxTimer);
  void UpdateTimerData();
  void EnableTimer() { timerActive = true; }
  void DisableTimer() { timerActive = false; }
  void BuyButton();
  // Erases every stored key.
  static void ResetAll();

 private:
  void onCreate() override;
  void onFrame() override;
  void onFocus(bool focused) override;
  void readStoredState();
  void setNextRefill(DateTime time);

  DateTime currentSystemDateTime;
  DateTime energyUpdateSystemDateTime;
  DateTime infiniteDateTime;
  TimeSpan difference;
  bool timerActive = false;
  bool deviceActive = false;
};

void buildEnergyManager(Node& root);

}  // namespace tessara
