/*
 * Assembles the framed surfaces, dialogs and lining-up containers of the interface from the
 * pictures, labels and buttons of its sister files. `notice` is built on `dialog`, which in turn
 * uses `dimmer`, `ribbon` and the pop animation, so a change to `dialog` shows in both. The
 * containers share `arranged` and differ in their kind, plus the grid's column count.
 */
#include "theme/panels.h"

#include "theme/buttons.h"
#include "theme/decor.h"

namespace tessara::theme {
namespace {

Layout& arranged(Node& parent, std::string name, Vec2 position, Layout::Kind kind, float gap) {
  Layout& layout = parent.addChild(std::move(name), position).add<Layout>(kind, gap);
  layout.fitContent = true;
  return layout;
}

}  // namespace

Node& dimmer(Node& parent, float opacity) {
  Node& node = parent.addChild("Dimmer").stretch(-400);
  node.add<Solid>(rgb(0x170d38, opacity));
  node.add<Blocker>();
  return node;
}

Node& card(Node& parent, std::string name, Vec2 position, Vec2 size) {
  return picture(parent, std::move(name), "ui/card", position, size).node();
}

Node& inset(Node& parent, std::string name, Vec2 position, Vec2 size) {
  return picture(parent, std::move(name), "ui/inset", position, size).node();
}

Node& shade(Node& parent, std::string name, Vec2 position, Vec2 size) {
  return picture(parent, std::move(name), "ui/shade", position, size).node();
}

Text& ribbon(Node& parent, const Words& title, Vec2 position, float width) {
  Node& band = picture(parent, "Ribbon", "ui/ribbon", position, {width, 140}).node();
  // The label starts in the default Heading style; `outline` then repaints it white with a dark
  // red edge, so it must come after.
  Text& text = label(band, "Title", title, {0, 15}, {width - 160, 88}, 58);
  outline(text, rgb(0xb8332f));
  return text;
}

Dialog dialog(Node& parent, std::string name, const Words& title, Vec2 size, Closable closable) {
  Node& root = parent.addFill(std::move(name));
  dimmer(root);
  Node& panel = picture(root, "Panel", "ui/panel", {0, -24}, size).node();
  popWhenShown(panel);
  // The ribbon is 220 narrower than the panel: 780 on a panel 1000 wide. Panels under 700 wide
  // still get 480, and those over 1120 get 900.
  Dialog made{root, panel, ribbon(panel, title, {0, size.y / 2 - 18}, std::clamp(size.x - 220, 480.f, 900.f))};
  // With Closable::No, `close` stays an empty Ref, so callers must test it before use.
  if (closable == Closable::Yes) made.close = closeButton(panel, size / 2 - Vec2{44, 40});
  return made;
}

Notice notice(Node& parent, std::string name, const Words& title, const Words& message, std::string art) {
  const Dialog made = dialog(parent, std::move(name), title, {1000, 720}, Closable::No);
  // The pop set up by `dialog` plays once the caller shows this root.
  made.root.hide();
  icon(made.panel, std::move(art), {0, 160}, 180);
  // Braces evaluate from left to right, so the message is added to the panel before the button.
  return {made.root, made.panel, made.title,
          label(made.panel, "Message", message, {0, -40}, {840, 200}, 42, Style::Body),
          button(made.panel, "OK", "common/ok", {0, -225})};
}

Bubble speechBubble(Node& parent, std::string name, const Words& words, Vec2 position, Vec2 size, float fontSize) {
  Node& root = picture(parent, std::move(name), "ui/bubble", position, size).node();
  Node& tail = picture(root, "Tail", "ui/bubble_tail", {0, -7}).node().anchor(anchor::kBottom);
  Text& text = label(root, "Text", words, {0, 6}, size - Vec2{70, 44}, fontSize, Style::Body);
  // `label` would wrap at the default size of 42 only in a bubble at least 128 high (84 for two
  // lines plus the 44 margin), so lower ones need this.
  text.wrap = true;
  return {root, text, tail};
}

RewardTile rewardTile(Node& parent, std::string name, std::string art, std::string amount, Vec2 position, float side) {
  Node& root = card(parent, std::move(name), position, {side, side * 1.1f});
  picture(root, "Glow", "fx/glow", {0, side * 0.14f}, {side * 0.9f, side * 0.8f}).color = kSun;
  Image& image = icon(root, std::move(art), {0, side * 0.15f}, side * 0.6f);
  // Sizes follow `side`: at 200 the amount has a box 60 high and a font of 44. Two lines would
  // need 88, so it shrinks instead of wrapping.
  return {
      root, image,
      label(root, "Amount", literal(std::move(amount)), {0, -side * 0.31f}, {side * 0.88f, side * 0.3f}, side * 0.22f)};
}

Node& row(Node& parent, std::string name, Vec2 position, float gap) {
  return arranged(parent, std::move(name), position, Layout::Kind::Row, gap).node();
}

Node& column(Node& parent, std::string name, Vec2 position, float gap) {
  return arranged(parent, std::move(name), position, Layout::Kind::Column, gap).node();
}

Node& grid(Node& parent, std::string name, Vec2 position, int columns, float gap) {
  Layout& layout = arranged(parent, std::move(name), position, Layout::Kind::Grid, gap);
  layout.columns = columns;
  return layout.node();
}

}  // namespace tessara::theme
