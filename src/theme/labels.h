#pragma once

#include <string>

#include "engine/ui/text.h"
#include "theme/palette.h"

namespace tessara::theme {

// What a label says: a term, which is what a plain string means, or literal("x2").
struct Words {
  Words(const char* term = "") : text(term) {}
  Words(std::string term) : text(std::move(term)) {}
  std::string text;
  bool isTerm = true;
};
Words literal(std::string text);
void say(Text& label, const Words& words);

enum class Style {
  Display,  // white and outlined: over pictures, bars and dimmers
  Heading,  // plum: on cream
  Body,     // brown: on cream
  Light,    // plain white: on dark
};

// Shrinks to fit its box, and wraps when the box is high enough for two lines.
Text& label(Node& parent, std::string name, const Words& words, Vec2 position, Vec2 box, float fontSize = 44,
            Style style = Style::Heading);
void outline(Text& label, Color color);

}  // namespace tessara::theme
