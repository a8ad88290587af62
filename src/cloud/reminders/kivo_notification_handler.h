#pragma once

#include <optional>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/fwd.h"

namespace tessara {

struct Reminder;

// Schedules the reminders when the player leaves and cancels them on return. Three count from the moment of leaving;
// three wait for times that other features stored, and so need the web clock.
class KivoNotificationHandler : public Component {
 public:
  static inline Ref<KivoNotificationHandler> Instance;

  // Reports the delivered and opened reminders, once a run.
  void SendNotificationEvents();
  // Moves the daily bonus's reminder on to its next text.
  static void UpdateDailyBonusKeyValue();

  bool HasTimeFromInternet = false;
  DateTime InternetDateTime;  // local
  void EnableInternetTime();
  void DisableInternetTime() { webClock.stop(); }

 private:
  // What had become of a reminder when this run began.
  struct Campaign {
    std::string id, name;
    bool delivered, opened;
  };

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onPause(bool paused) override;
  void onQuit() override { EnableNotification(); }

  void EnableNotification();
  static void DisableNotification();
  void GetLocalizedText();
  std::optional<TimeSpan> TimeUntil(const Reminder& reminder) const;
  void Schedule(const Reminder& reminder, TimeSpan delay);
  Routine FetchInternetTime();

  std::vector<Campaign> unreported;
  RoutineHandle webClock;
  std::optional<double> awayRealtimeSinceStartup;
  double elapsed = 0, awaySecond = 0;
  bool useLocalTime = false, eventTestMode = false;
  int notificationTestTime = 0;
};

}  // namespace tessara
