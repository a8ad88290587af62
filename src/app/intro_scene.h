#pragma once

namespace tessara {

class Node;

// The start scene: the title, and every manager that outlives scene changes.
void buildIntroScene(Node& root);

}  // namespace tessara
