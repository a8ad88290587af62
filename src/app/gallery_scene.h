#pragma once

namespace tessara {

class Node;

// Every widget of the theme on one screen, for test builds.
void buildGalleryScene(Node& root);

}  // namespace tessara
