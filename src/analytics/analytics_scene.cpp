/*
 * Gives each of the two components a node of its own under the given root.
 */
#include "analytics/analytics_scene.h"

#include "analytics/config/remote_config_handler.h"
#include "analytics/events_helper.h"

namespace tessara {

void buildAnalyticsRoots(Node& root) {
  root.addFill("RemoteConfigHandler").add<RemoteConfigHandler>();
  root.addFill("FirebaseHelper").add<FirebaseHelper>();
}

}  // namespace tessara
