#pragma once

namespace tessara {

class Node;

// The scene "OlderGame" of test builds: "Game" with the older popups, tutorial panels and widgets, and a tray that
// opens them.
void buildOlderGameScene(Node& root);

}  // namespace tessara
