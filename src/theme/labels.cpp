/*
 * Builds a text label in one call, from its words and font size to its colour. Display style
 * passes through `outline`, which sets the colour to white and adds a shadow.
 */
#include "theme/labels.h"

namespace tessara::theme {

Words literal(std::string text) {
  Words words(std::move(text));
  words.isTerm = false;
  return words;
}

void say(Text& label, const Words& words) { words.isTerm ? label.setTerm(words.text) : label.setText(words.text); }

void outline(Text& label, Color color) {
  label.color = kWhite;
  label.outlineColor = label.shadowColor = color;
  // At font size 58 the outline is 4.93 wide; the clamp takes over below about 30 and above about
  // 94.
  label.outlineWidth = std::clamp(label.fontSize * 0.085f, 2.5f, 8.f);
  label.shadowOffset = {0, -label.outlineWidth * 0.6f};
}

Text& label(Node& parent, std::string name, const Words& words, Vec2 position, Vec2 box, float fontSize, Style style) {
  Text& text = parent.addChild(std::move(name), position, box).add<Text>();
  say(text, words);
  text.fontSize = fontSize;
  text.minFontSize = std::max(14.f, fontSize * 0.4f);
  text.wrap = box.y >= fontSize * 2;
  text.color = style == Style::Heading ? kPlum : style == Style::Body ? kInk : kWhite;
  if (style == Style::Display) outline(text, kNight);
  return text;
}

}  // namespace tessara::theme
