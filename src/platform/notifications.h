#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/geometry.h"

namespace tessara {

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
};

struct LocalNotification {
  std::string title, text;
  DateTime fireTime;  // on the device's local clock
  std::string intentData;
  std::string smallIcon, largeIcon;
  Color accent;
  bool bigTextStyle = false;
};

// Local notifications. The stand-in keeps a schedule whose entries turn to delivered as the clock passes them, and
// notes each in "notifications.jsonl" in the services folder.
namespace notification_service {
enum class Status { Unknown, Scheduled, Delivered };

void registerChannel(const NotificationChannel& channel);
// Takes the place of an earlier one with this id. As on a phone, one for an unregistered channel is dropped.
void schedule(int id, const std::string& channelId, const LocalNotification& notification);
Status status(int id);
// By id, the title, text, time and intent data of those scheduled or delivered.
std::map<int, LocalNotification> all();
void cancelDelivered();
void cancelScheduled();
void cancelAll();
// The one delivered last.
std::optional<int> latestDelivered();
}  // namespace notification_service

// The id of the local notification whose tap opened the app, if one did. `next notification open` before a launch taps
// the one delivered last.
std::optional<int> openingNotificationId();

}  // namespace tessara
