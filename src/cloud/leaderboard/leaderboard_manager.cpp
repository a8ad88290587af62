/*
 * Makes the component the shared persistent instance, and signs in to the games service in a
 * routine that waits for the task to end and merely logs a failure.
 */
#include "cloud/leaderboard/leaderboard_manager.h"

#include "core/framework/persistent.h"
#include "engine/base/log.h"
#include "platform/accounts.h"

namespace tessara {

void LeaderboardManager::onCreate() { becomePersistentInstance(instance, *this); }

Routine LeaderboardManager::Authenticate() {
  const ServiceTask signIn = social_games_service::authenticate();
  co_await signIn.ended();
  if (!signIn.succeeded()) logDebug("Failed to authenticate");
}

}  // namespace tessara
