#pragma once

namespace tessara {

class Node;

// Adds the persistent roots of the remote JSON configuration and the named-event hooks to the start scene.
// AnalyticsHandler and FirebaseRemoteConfigHandler have no scene data: the hub's builder adds them to its own node.
void buildAnalyticsRoots(Node& root);

}  // namespace tessara
