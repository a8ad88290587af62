#pragma once

#include "engine/base/geometry.h"

namespace tessara {

class Node;
class SpriteManager;
class TemplateContainer;
class WordHexaContainerManager;

// Around white letters on gold.
inline constexpr Color kSelectedOutline = rgb(0xb8620f);

// The board area, centred in the parent.
WordHexaContainerManager& buildBoard(Node& parent);
void fillBoardSprites(SpriteManager& sprites);
// The layer, its cell, the direction arrow and the glass's trail.
void fillBoardTemplates(TemplateContainer& templates);

}  // namespace tessara
