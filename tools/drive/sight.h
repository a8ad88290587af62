#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

// What a player sees and can reach on the screen now.
namespace tessara {

class Button;
class Node;

struct SeenButton {
  std::string name;  // its node's; "Parent/Name" or "Name#2" when several share it
  std::string label;
  Vec2 place;  // screen pixels
  Ref<Button> button;
};

// Only the buttons that a tap at their centre would reach and work.
std::vector<SeenButton> reachableButtons();
std::vector<std::string> visibleTexts();
// Clipped or off-screen text, and missing terms, glyphs and pictures.
std::vector<std::string> screenProblems();
// The active nodes, one a line, for debugging.
std::vector<std::string> activeTree();

}  // namespace tessara
