#pragma once

namespace tessara {

class Node;

// The persistent catalogue, and the older loader when the settings give it an address.
void buildLevelCatalogue(Node& root);
void buildLevelBundleScene(Node& root);

}  // namespace tessara
