#pragma once

namespace tessara {

class Node;
class WordGui;

// The scene "Game", which is loaded anew for every word level.
void buildGameScene(Node& root);
// The same, with or without the older popups, for a variant scene to add to.
WordGui& buildWordScreen(Node& root, bool withOlderPopups);

}  // namespace tessara
