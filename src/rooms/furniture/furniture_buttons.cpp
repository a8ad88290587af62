// The templates of the unlock and edit buttons.
#include "rooms/furniture/furniture_buttons.h"

#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "rooms/furniture/edit_button.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/furniture/unlock_button.h"
#include "theme/theme.h"

namespace tessara {
namespace {

constexpr Vec2 kTagSize{176, 112}, kBubbleSize{340, 216};
constexpr float kMarkerSide = 92;
constexpr float kHighInRoom = 60;  // above this, a bubble that opened upwards would meet the HUD

// Undoes a template's scale, so that its parts are laid out in canvas units.
Node& lifeSize(Node& parent, const char* name) {
  Node& node = parent.addChild(name);
  node.setScale(1 / parent.scale.x);
  return node;
}

struct ActionBubble {
  Animator& animator;
  Text& name;
  Button& action;
};

ActionBubble buildBubble(Node& parent, float heightInRoom, const char* actionName, const char* art, const char* term) {
  const float side = heightInRoom > kHighInRoom ? -1 : 1;
  Node& bubble = lifeSize(parent, "Bubble Holder").addChild("Bubble", {0, 46 * side});
  const theme::Bubble body = theme::speechBubble(bubble, "Body", "", {0, (kBubbleSize.y / 2 + 30) * side}, kBubbleSize);
  body.root.add<Blocker>();
  if (side < 0) body.tail.anchor(anchor::kTop).at({0, 12}).rotation = 180;
  body.text.node().at({0, 58}).size = {kBubbleSize.x - 44, 64};
  body.text.wrap = false;
  body.text.color = theme::kPlum;
  Button& action = theme::pictureButton(body.root, actionName, art, term, {0, -30}, theme::Tone::Green, {280, 100});
  return {addBubbleAnimator(bubble), body.text, action};
}

float heightOf(const SceneObject& object) { return object.ButtonSpot().canvasPosition().y; }

UITweenInOut& addPulse(Node& node) {
  UITweenInOut& pulse = node.add<UITweenInOut>(1.07f, 0.45f);
  pulse.setEnabled(false);
  return pulse;
}

}  // namespace

PriceTag buildPriceTag(Node& node, float heightInRoom) {
  node.size = kTagSize * 2;
  node.pivot = {0.5, 0};
  Node& pulse = lifeSize(node, "Tag").addChild("Pulse");
  Image& plate = theme::picture(pulse, "Plate", "room/tag", {}, kTagSize);
  theme::icon(pulse, "icons/coin", {-50, 17}, 52);
  Text& price = theme::label(pulse, "Price", "", {27, 18}, {98, 52}, 40, theme::Style::Body);
  const ActionBubble bubble = buildBubble(node, heightInRoom, "Buy", "icons/coin", "common/buy");
  theme::iconOf(bubble.action).node().name = "Image";
  return {node.add<Button>(), plate, price, pulse, bubble.animator, bubble.name, bubble.action};
}

void buildUnlockButton(Node& node, SceneObject& object) {
  const PriceTag tag = buildPriceTag(node, heightOf(object));
  auto& unlock = node.add<UnlockButton>();
  unlock.myObject = object;
  unlock.button = tag.button;
  unlock.tagImage = tag.plate;
  unlock.notUnlockable = rgb(0xd9d0dc);
  unlock.unlockValueText = tag.price;
  unlock.displayName = tag.name;
  unlock.buyButtonAnim = tag.bubble;
  unlock.selftweenInOut = addPulse(tag.pulse);
  unlock.tweenInOut = addPulse(tag.buy.node());
  tag.button.onClick.add(unlock, &UnlockButton::PopInOut);
  tag.buy.onClick.add(unlock, &UnlockButton::UnlockMyObject);

  Node& bonus = node.addChild("Bonus", {0, 34});
  bonus.setSiblingIndex(1);
  unlock.plusSign = theme::icon(bonus, "icons/add", {}, 56).node().hide();
  unlock.rewardGameobject = bonus.addChild("Reward").hide();
  unlock.giftTag = theme::rays(*unlock.rewardGameobject, {}, 240);
  unlock.rewardStickerPopout = theme::icon(*unlock.rewardGameobject, "icons/gift", {}, 124).node();
  unlock.plusSign->bringToFront();
}

void buildEditButton(Node& node, SceneObject& object) {
  node.hide().size = Vec2{kMarkerSide, kMarkerSide} * 5;
  auto& edit = node.add<EditButton>();
  edit.myObj = object;
  edit.lockedSprite = "room/marker_locked";
  edit.unlockedSprite = "room/marker";
  edit.myImage = theme::icon(lifeSize(node, "Marker"), edit.unlockedSprite, {}, kMarkerSide);
  theme::popWhenShown(edit.myImage->node());
  const ActionBubble bubble = buildBubble(node, heightOf(object), "Change", "nav/edit", "room/change");
  edit.myNameText = bubble.name;
  edit.buyButtonAnim = bubble.animator;
  node.add<Button>().onClick.add(edit, &EditButton::PopInOut);
  bubble.action.onClick.add(edit, &EditButton::OnClickEditButton);
}

}  // namespace tessara
