/*
 * Keeps the channels and the schedule as two JSON objects in deviceMemory(), so both outlive a
 * launch. An entry holds its time but no status: each query works that out from the device clock
 * and the notification permission, so an entry turns to delivered without being written again. A
 * channel has to be registered before something is scheduled on it.
 */
#include "platform/notifications.h"

#include "engine/io/clock.h"
#include "platform/device_memory.h"
#include "platform/outside.h"
#include "platform/permissions.h"

namespace tessara::notification_service {
namespace {

constexpr const char* kChannels = "notificationChannels";
constexpr const char* kSchedule = "notifications";

// Gives a copy that the caller may change and then remember as a whole; an empty object when none
// is kept.
Json recallObject(const char* key) {
  const Json& kept = deviceMemory().recall(key);
  return kept.is_object() ? kept : Json::object();
}

DateTime utcOf(const Json& entry) { return DateTime::fromUnixSeconds(numberOf(entry, "at")); }

// Once an entry is due, the permission decides. A refusal makes it Unknown, while a permission
// that is still pending or was not asked for lets it count as delivered.
Status statusOf(const Json& entry) {
  if (!entry.is_object()) return Status::Unknown;
  if (utcOf(entry) > deviceClock().utcNow()) return Status::Scheduled;
  const Permission permission = Permission::Notifications;
  const bool muted = permissionRefusedForGood(permission) || permissionStatus(permission) == PermissionStatus::Denied;
  return muted ? Status::Unknown : Status::Delivered;
}

void cancelThose(Status unwanted) {
  const Json before = recallObject(kSchedule);
  Json after = Json::object();
  for (const auto& [id, entry] : before.items())
    if (statusOf(entry) != unwanted) after[id] = entry;
  deviceMemory().remember(kSchedule, std::move(after));
}

}  // namespace

void registerChannel(const NotificationChannel& channel) {
  Json channels = recallObject(kChannels);
  channels[channel.id] = {
      {"name", channel.name}, {"description", channel.description}, {"importance", channel.importance}};
  deviceMemory().remember(kChannels, std::move(channels));
}

void schedule(int id, const std::string& channelId, const LocalNotification& notification) {
  if (member(deviceMemory().recall(kChannels), channelId).is_null()) return;
  Json entry{{"id", id},
             {"at", deviceClock().toUtc(notification.fireTime).unixSeconds()},
             {"title", notification.title},
             {"text", notification.text},
             {"intent", notification.intentData},
             {"channel", channelId},
             {"icons", Json::array({notification.smallIcon, notification.largeIcon})},
             {"accent", {notification.accent.r, notification.accent.g, notification.accent.b}},
             {"bigText", notification.bigTextStyle}};
  // Has to come before the entry is moved away below. Scheduling an id again adds another line
  // here, though the schedule keeps one entry for it.
  outside().record("notifications", entry);
  Json entries = recallObject(kSchedule);
  entries[std::to_string(id)] = std::move(entry);
  deviceMemory().remember(kSchedule, std::move(entries));
}

Status status(int id) { return statusOf(member(deviceMemory().recall(kSchedule), std::to_string(id))); }

// Goes through the whole schedule without looking at the status, so latestDelivered() has to check
// that itself.
std::map<int, LocalNotification> all() {
  std::map<int, LocalNotification> found;
  for (const Json& entry : recallObject(kSchedule))
    found[intOf(entry, "id")] = {textOf(entry, "title"), textOf(entry, "text"), deviceClock().toLocal(utcOf(entry)),
                                 textOf(entry, "intent")};
  return found;
}

void cancelDelivered() { cancelThose(Status::Delivered); }
void cancelScheduled() { cancelThose(Status::Scheduled); }
void cancelAll() { deviceMemory().remember(kSchedule, Json::object()); }

// Only a strictly later time replaces the find, and the map runs by rising id, so of ids 3 and 7
// due at the same moment, 3 is given.
std::optional<int> latestDelivered() {
  std::optional<int> latest;
  DateTime latestTime;
  for (const auto& [id, notification] : all())
    if (status(id) == Status::Delivered && notification.fireTime > latestTime)
      latest = id, latestTime = notification.fireTime;
  return latest;
}

}  // namespace tessara::notification_service
