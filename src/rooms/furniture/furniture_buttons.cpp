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
constexpr float kTailGap = 20;     // between a tag and its bubble, where the tail is

// Undoes a template's scale, so that its parts are laid out in canvas units.
Node& lifeSize(Node& parent, const char* name) {
  Node& node = parent.addChild(name);
  node.setScale(1 / parent.scale.x);
  return node;
}

// How far a bubble centred over x moves sideways to stay in the room's middle.
float bubbleShift(float x) {
  const float reach = kRoomMiddleHalfWidth - kBubbleSize.x / 2;
  return std::clamp(x, -reach, reach) - x;
}

struct ActionBubble {
  Animator& animator;
  Text& name;
  Button& action;
};

// `side` is 1 for a bubble above its button and -1 below; `lift` is from the holder to the bubble's near edge, and
// `shift` sideways from the holder to the bubble's middle, where the tail stays under the holder.
ActionBubble buildBubble(Node& parent, float side, float shift, float lift, const char* actionName, const char* art,
                         const theme::Words& words) {
  Node& bubble = lifeSize(parent, "Bubble Holder").addChild("Bubble", {shift, lift * side});
  const theme::Bubble body = theme::speechBubble(bubble, "Body", "", {0, kBubbleSize.y / 2 * side}, kBubbleSize);
  body.root.add<Blocker>();
  if (side < 0) {  // a bubble under its tag points up with a tail drawn that way, lit from above like the bubble
    body.tail.anchor(anchor::kTop).at({0, 18});
    body.tail.require<Image>().picture = "ui/bubble_tail_up";
  }
  body.tail.position.x = -shift;
  body.text.node().at({0, 58}).size = {kBubbleSize.x - 44, 64};
  body.text.wrap = false;
  body.text.color = theme::kPlum;
  Button& action = theme::pictureButton(body.root, actionName, art, words, {0, -30}, theme::Tone::Green, {280, 100});
  return {addBubbleAnimator(bubble), body.text, action};
}

Vec2 placeOf(const SceneObject& object) { return object.ButtonSpot().canvasPosition(); }

UITweenInOut& addPulse(Node& node) {
  UITweenInOut& pulse = node.add<UITweenInOut>(1.07f, 0.45f);
  pulse.setEnabled(false);
  return pulse;
}

}  // namespace

TagLayout tagLayout(Vec2 place) {
  TagLayout layout;
  layout.hangs = place.y > kHighInRoom;
  const float side = layout.hangs ? -1 : 1;
  const Vec2 tagCentre = place + Vec2{0, kTagSize.y / 2 * side};
  layout.tag = {tagCentre - kTagSize / 2, tagCentre + kTagSize / 2};
  const Vec2 bubbleCentre{place.x + bubbleShift(place.x),
                          tagCentre.y + (kTagSize.y / 2 + kTailGap + kBubbleSize.y / 2) * side};
  layout.bubble = {bubbleCentre - kBubbleSize / 2, bubbleCentre + kBubbleSize / 2};
  layout.tailX = place.x;
  return layout;
}

PriceTag buildPriceTag(Node& node, Vec2 place) {
  const TagLayout layout = tagLayout(place);
  const float side = layout.hangs ? -1 : 1;
  node.size = kTagSize * 2;
  node.pivot = {0.5, layout.hangs ? 1.f : 0.f};
  Node& pulse = lifeSize(node, "Tag").addChild("Pulse");
  Image& plate = theme::picture(pulse, "Plate", layout.hangs ? "room/tag_up" : "room/tag", {}, kTagSize);
  const float face = layout.hangs ? -3 : 18;  // the plate's face lies away from its pointer
  theme::icon(pulse, "icons/coin", {-50, face - 1}, 52);
  Text& price = theme::label(pulse, "Price", "", {27, face}, {98, 52}, 40, theme::Style::Body);
  const ActionBubble bubble = buildBubble(node, side, layout.bubble.centre().x - place.x, kTagSize.y / 2 + kTailGap,
                                          "Buy", "icons/coin", theme::literal(""));
  theme::iconOf(bubble.action).node().name = "Image";
  return {node.add<Button>(), plate,       price,         pulse,
          bubble.animator,    bubble.name, bubble.action, theme::labelOf(bubble.action)};
}

void buildUnlockButton(Node& node, SceneObject& object) {
  const PriceTag tag = buildPriceTag(node, placeOf(object));
  auto& unlock = node.add<UnlockButton>();
  unlock.myObject = object;
  unlock.button = tag.button;
  unlock.tagImage = tag.plate;
  unlock.notUnlockable = rgb(0xd9d0dc);
  unlock.unlockValueText = tag.price;
  unlock.buyValueText = tag.buyPrice;
  unlock.displayName = tag.name;
  unlock.buyButtonAnim = tag.bubble;
  unlock.selftweenInOut = addPulse(tag.pulse);
  unlock.tweenInOut = addPulse(tag.buy.node());
  tag.button.onClick.add(unlock, &UnlockButton::PopInOut);
  for (Button* touched : {&tag.button, &tag.buy})
    touched->onPressedChanged.add(unlock, &UnlockButton::OnPressedChanged);
  tag.buy.onClick.add(unlock, &UnlockButton::UnlockMyObject);

  Node& bonus = node.addChild("Bonus", {0, node.pivot.y > 0 ? -14.f : 34.f});  // level with the plate's face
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
  const Vec2 place = placeOf(object);
  constexpr float kMarkerGap = 76;
  const ActionBubble bubble = buildBubble(node, place.y > kHighInRoom ? -1 : 1, bubbleShift(place.x), kMarkerGap,
                                          "Change", "nav/edit", "room/change");
  edit.myNameText = bubble.name;
  edit.buyButtonAnim = bubble.animator;
  node.add<Button>().onClick.add(edit, &EditButton::PopInOut);
  bubble.action.onClick.add(edit, &EditButton::OnClickEditButton);
}

}  // namespace tessara
