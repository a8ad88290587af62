#pragma once

#include <string>

namespace tessara {

// Registers the app with the push-notification service.
void initialisePush(const std::string& appId);

}  // namespace tessara
