#pragma once

namespace tessara {

class Node;
class SpriteManager;
class TemplateContainer;
class WordHexaContainerManager;

// The board area, centred in the parent.
WordHexaContainerManager& buildBoard(Node& parent);
void fillBoardSprites(SpriteManager& sprites);
// The layer, its cell, the direction arrow and the glass's trail.
void fillBoardTemplates(TemplateContainer& templates);

}  // namespace tessara
