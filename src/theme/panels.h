#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "theme/labels.h"

namespace tessara::theme {

// Darkens the whole parent, and keeps touches from what is behind.
Node& dimmer(Node& parent, float opacity = 0.68f);

Node& card(Node& parent, std::string name, Vec2 position, Vec2 size);   // raised, on a panel
Node& inset(Node& parent, std::string name, Vec2 position, Vec2 size);  // sunken, in a panel
Node& shade(Node& parent, std::string name, Vec2 position, Vec2 size);  // dark glass, over a picture
Text& ribbon(Node& parent, const Words& title, Vec2 position, float width);

struct Dialog {
  Node& root;   // fills the parent: show and hide this
  Node& panel;  // put the contents here, 60 units clear of the sides and bottom and 110 of the top
  Text& title;
  Ref<Button> close;
};
enum class Closable { Yes, No };
// A cream panel with a title ribbon over a dimmer, which pops whenever it is shown. At most 1800 by 940. It starts
// shown.
Dialog dialog(Node& parent, std::string name, const Words& title, Vec2 size, Closable closable = Closable::Yes);

struct Notice {
  Node& root;
  Node& panel;
  Text& title;
  Text& message;
  Button& ok;
};
// A dialog with a picture, a message and one button, "OK". It starts hidden, and the button is the caller's to wire.
Notice notice(Node& parent, std::string name, const Words& title, const Words& message,
              std::string picture = "icons/warning");

struct Bubble {
  Node& root;
  Text& text;
  Node& tail;  // points down from the middle; move or turn it as needed
};
Bubble speechBubble(Node& parent, std::string name, const Words& words, Vec2 position, Vec2 size, float fontSize = 42);

struct RewardTile {
  Node& root;
  Image& icon;
  Text& amount;
};
RewardTile rewardTile(Node& parent, std::string name, std::string picture, std::string amount, Vec2 position,
                      float side = 200);

// Nodes that line up their active children about their own position.
Node& row(Node& parent, std::string name, Vec2 position, float gap = 24);
Node& column(Node& parent, std::string name, Vec2 position, float gap = 24);
Node& grid(Node& parent, std::string name, Vec2 position, int columns, float gap = 24);

}  // namespace tessara::theme
