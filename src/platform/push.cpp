/*
 * Records the initialisation under "push" and leaves the prompt to requestPermission(), so it
 * shares that remembered answer.
 */
#include "platform/push.h"

#include "platform/outside.h"
#include "platform/permissions.h"

namespace tessara {

void initialisePush(const std::string& appId) { outside().record("push", {{"call", "initialise"}, {"app", appId}}); }

void promptForPush(Callback<bool> answered) { requestPermission(Permission::Notifications, std::move(answered)); }

}  // namespace tessara
