#pragma once

#include <optional>

namespace tessara {

// The id of the local notification whose tap opened the app, if one did.
std::optional<int> openingNotificationId();

}  // namespace tessara
