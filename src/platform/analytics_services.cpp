/*
 * Turns calls for analytics, attribution and recording into records made through outside().
 * Analytics events are also kept in memory while the outside is simulated. Starting a recording
 * depends on an outcome taken first, and is recorded only when that is "ok".
 */
#include "platform/analytics_services.h"

#include "platform/device.h"
#include "platform/outside.h"

namespace tessara {

ServiceTask analytics_service::checkDependencies() { return ServiceTask("analytics", {}, ServiceTask::Bound::None); }

void analytics_service::logEvent(const std::string& name, Json parameters) {
  Json event{{"name", name}, {"parameters", std::move(parameters)}};
  // The record must be made first, since the event is moved into the kept list at the end.
  outside().record("analytics", event);
  if (!outside().simulated) return;
  // The size is checked before adding, so the list never grows past kEventsKept. Were that 100,
  // the next event would drop the oldest 50 and leave 51.
  std::vector<Json>& kept = outside().events;
  // The oldest half goes at once, rather than one at every event.
  if (kept.size() >= Outside::kEventsKept) kept.erase(kept.begin(), kept.begin() + Outside::kEventsKept / 2);
  kept.push_back(std::move(event));
}

ServiceTask analytics_service::requestAppInstanceId() { return ServiceTask("attribution"); }

// Built from the device's id without looking at the task, so it is the caller who must wait for
// the task.
std::string analytics_service::appInstanceId() { return "app-" + device::uniqueId(); }

void attribution_service::setDeviceAlias(const std::string& key, const std::string& alias) {
  outside().record("attribution", {{"call", "setDeviceAlias"}, {"key", key}, {"alias", alias}});
}

void attribution_service::startTracking() { outside().record("attribution", {{"call", "startTracking"}}); }

void attribution_service::track(const std::string& category, Json fields) {
  outside().record("attribution", {{"call", "track"}, {"category", category}, {"fields", std::move(fields)}});
}

bool recording_service::start(const std::string& projectKey, const std::string& userId) {
  // An empty key fails first, and no outcome is taken for it.
  if (projectKey.empty() || outside().takeOutcome("recording") != "ok") return false;
  outside().record("recording", {{"call", "start"}, {"user", userId}});
  return true;
}

void recording_service::stop() { outside().record("recording", {{"call", "stop"}}); }

}  // namespace tessara
