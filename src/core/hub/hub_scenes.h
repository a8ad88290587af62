#pragma once

namespace tessara {

class Node;

// The background and the title, as the game shows them while it starts. Gives the title.
Node& buildTitleCover(Node& parent);

void buildCloudEmptyScene(Node& root);
void buildLoadingScene(Node& root);
void buildRoomBundleTestScene(Node& root);

}  // namespace tessara
