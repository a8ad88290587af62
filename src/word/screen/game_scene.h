#pragma once

namespace tessara {

class Node;

// The scene "Game", which is loaded anew for every word level.
void buildGameScene(Node& root);

}  // namespace tessara
