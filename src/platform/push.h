#pragma once

#include <string>

#include "engine/base/signal.h"

namespace tessara {

// Registers the app with the push-notification service.
void initialisePush(const std::string& appId);
// The service's own prompt for Permission::Notifications.
void promptForPush(Callback<bool> answered = {});

}  // namespace tessara
