#pragma once

#include <string>

#include "engine/base/json.h"
#include "platform/service_task.h"

// The three services that watch how the game is played. Their stand-ins write JSON lines to the services folder.
namespace tessara {

// Named events with text parameters. Scripted as "analytics".
namespace analytics_service {
// Runs until it is answered, since nobody waits on it.
ServiceTask checkDependencies();
void logEvent(const std::string& name, Json parameters = Json::object());
// The id is there once the task has succeeded. Scripted as "attribution", which is what it is wanted for.
ServiceTask requestAppInstanceId();
std::string appInstanceId();
}  // namespace analytics_service

// Ties installs, purchases and advert revenue to campaigns.
namespace attribution_service {
void setDeviceAlias(const std::string& key, const std::string& alias);
void startTracking();
void track(const std::string& category, Json fields);
}  // namespace attribution_service

// Records the screen; the stand-in only notes when it would. Scripted as "recording".
namespace recording_service {
// False when it could not start.
bool start(const std::string& projectKey, const std::string& userId);
void stop();
}  // namespace recording_service

}  // namespace tessara
