/*
 * Puts a modal card under the system root and holds the game paused while it is there. show()
 * builds the card and suspends the engine, and the caller then adds buttons through the returned
 * reference. A choice, a dismissal or the back key ends in close(), which destroys the node,
 * resumes the engine and queues the chosen action.
 */
#include "platform/sheet.h"

#include "engine/engine.h"
#include "engine/prelude.h"

namespace tessara {
namespace {

constexpr Vec2 kCardSize{1180, 800};
constexpr Color kInk = rgb(0x26233a), kFaint = rgb(0x6b6882), kAccent = rgb(0x4b3496), kWash = rgb(0xece9f6);

Node& plate(Node& parent, std::string name, Vec2 position, Vec2 size, Color color) {
  Node& node = parent.addChild(std::move(name), position, size);
  node.add<Image>("ui/rounded").color = color;
  return node;
}

Text& line(Node& parent, std::string name, float y, float height, float fontSize, Color color) {
  Text& text = parent.addChild(std::move(name), {0, y}, {kCardSize.x - 140, height}).add<Text>();
  text.fontSize = fontSize;
  text.minFontSize = fontSize / 2;
  text.wrap = true;
  text.color = color;
  return text;
}

}  // namespace

Sheet& Sheet::show(const Content& content) {
  Node& root = scenes().systemRoot().instantiate("Sheet", [&](Node& node) {
    node.stretch().add<Solid>(rgb(0x0d0b18, 0.82f));
    node.add<Blocker>();
    Node& card = plate(node, "Card", {}, kCardSize, kWhite);
    line(card, "Stand-in", 352, 40, 26, kFaint).setTerm("platform/standIn");
    Node& art = plate(card, "Art", {0, 226}, {180, 180}, kWash).addChild("Picture", {}, {136, 136});
    art.add<Image>(content.picture).preserveAspect = true;
    line(card, "Title", 82, 76, 56, kInk).setTerm(content.title);
    line(card, "Message", -14, 104, 34, kFaint).setTerm(content.message);
    Sheet& sheet = node.add<Sheet>();
    // detail_ and buttons_ are set while the node is being built, because detail() and addButton()
    // use them without a check.
    sheet.detail_ = line(card, "Detail", -140, 130, 42, kAccent);
    sheet.detail_->setText(content.detail);
    sheet.buttons_ = card.addChild("Buttons", {0, -296});
  });
  // Each show() suspends once, and close() makes the one matching resume.
  engine().suspend();
  return root.require<Sheet>();
}

Sheet* Sheet::showing() {
  // The last match wins, as later children lie on top. A closed sheet can still be among the
  // children, so marked ones are passed over.
  Sheet* topmost = nullptr;
  for (const auto& each : scenes().systemRoot().children())
    if (Sheet* sheet = each->get<Sheet>(); sheet && !each->markedForDestruction()) topmost = sheet;
  return topmost;
}

Button& Sheet::addButton(std::string name, std::string term, Emphasis emphasis) {
  const bool main = emphasis == Emphasis::Main;
  Node& face = plate(*buttons_, std::move(name), {}, {}, main ? kAccent : kWash);
  Text& label = face.addChild("Label").stretch(18).add<Text>();
  label.minFontSize = 20;
  label.color = main ? kWhite : kAccent;
  label.setTerm(std::move(term));

  constexpr float kGap = 28;
  // The new button is already counted, and the whole row is laid out again each time. Two buttons
  // get a step of 460, with centres at -230 and 230; three get 1080 / 3 = 360, with centres at
  // -360, 0 and 360. Each is 28 narrower than the step.
  const int count = buttons_->childCount();
  const float step = std::min(460.f, (kCardSize.x - 100) / count);
  for (int i = 0; i < count; ++i) buttons_->child(i).at({(i - (count - 1) / 2.f) * step, 0}).size = {step - kGap, 108};

  Button& button = face.add<Button>();
  button.onPressedChanged.add(this, [&face](bool pressed) { face.setScale(pressed ? 0.96f : 1); });
  return button;
}

Button& Sheet::addChoice(std::string name, std::string term, Action chosen) {
  Button& button = addButton(std::move(name), std::move(term));
  button.onClick.add(this, [this, chosen] { close(chosen); });
  return button;
}

Button& Sheet::addDismissal(std::string name, std::string term, Action chosen) {
  // The back key runs this same action, so a later dismissal replaces the earlier one for both
  // buttons.
  dismissed_ = std::move(chosen);
  Button& button = addButton(std::move(name), std::move(term), Emphasis::Plain);
  button.onClick.add(*this, &Sheet::dismiss);
  return button;
}

void Sheet::onFrame() {
  // Not before the pause: the key that led to this sheet must not also close it.
  if (engine().paused() && input().backPressed() && showing() == this) dismiss();
}

void Sheet::close(Action then) {
  // A second click or key before the node is gone must not resume the engine twice.
  if (node().markedForDestruction()) return;
  node().destroy();
  engine().resume();
  // The action is queued with the system root, not with this node, which is already on its way
  // out.
  if (then) engine().later({&scenes().systemRoot(), std::move(then)});
}

}  // namespace tessara
