#pragma once

#include <span>
#include <string>

#include "core/state/stored.h"
#include "platform/notifications.h"

namespace tessara {

// One of the local reminders, whose text rotates through five variants.
struct Reminder {
  int id;
  std::string name;  // of its campaign; its terms and its rotation stamp are named after it
  const StoredInt& counter;
  int (*days)();       // how long the player must stay away for the text to move on; null when time does not move it
  const char* target;  // the id of the stored time at which it fires; null when it fires after `days`
  const char* defaultText;

  std::string campaignId() const;
  void NextSubtitle() const;
  // Moves on to the next text if the last one has had time to show, and mends a counter that is out of range.
  void Rotate() const;
  // In the current language.
  LocalNotification Compose(DateTime fireTime) const;
};

std::span<const Reminder> allReminders();
const Reminder& dailyBonusReminder();

// Registers the one channel of the game's notifications, and gives its id.
std::string registerReminderChannel();

}  // namespace tessara
