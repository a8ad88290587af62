/*
 * Puts pictures on furniture and its container, and plays the short tweens and effects that
 * furniture and button bubbles share. Clips are defined once on a node's Animator under fixed
 * names and capture their nodes by reference, so addFurnitureAnimation and addBubbleAnimator must
 * run before the functions that play those clips. Sparkles and dust come from prefabs on the hub,
 * and without a hub nothing is spawned.
 */
#include "rooms/furniture/furniture_look.h"

#include "core/hub/dont_destroy.h"
#include "engine/prelude.h"

namespace tessara {
namespace {

constexpr const char* kChosen = "chosen";
constexpr const char* kPopOut = "popout_buy_button";
constexpr const char* kPopIn = "popin_buy_button";

Node& effectsNode() {
  Node* node = scenes().findNode(kParticlesNode);
  return node ? *node : scenes().activeRoot();
}

}  // namespace

void dressFurniture(Image& image, const std::string& picture, Vec2 position) {
  Node& container = *image.node().parent();
  container.position = position;
  image.node().position = {};
  for (Image* each : {&image, &container.require<Image>()}) {
    each->picture = picture;
    each->color = kWhite;
    each->setNativeSize();
  }
}

void addFurnitureAnimation(Image& image, bool surface) {
  // The container's copy backs the piece only while it moves: at rest it would double every soft shadow.
  Image& backing = image.node().parent()->require<Image>();
  backing.setEnabled(false);
  Node& piece = image.node();
  piece.add<Animator>().define(kChosen, [&image, &backing, &piece, surface](Tween clip) {
    // A replay may cut an earlier swell short, so the piece goes back to its resting scale first.
    piece.setScale(1);
    if (surface) {
      image.color = rgb(0xffe9b0);
      clip.append(tween::tint(image, kWhite, 0.35f));
      return;
    }
    backing.setEnabled(true);
    clip.append(tween::scale(piece, Vec2{1.04, 1.07}, 0.1f))
        .call([&backing] { backing.setEnabled(false); })
        .append(tween::scale(piece, 1, 0.3f).ease(Ease::OutBack));
  });
}

void replayFurnitureAnimation(Node& piece) {
  if (Animator* animator = piece.get<Animator>()) animator->replay(kChosen);
}

void sparkleAt(const Node& place) {
  if (const auto& hub = DontDestroy::instance)
    effectsNode().instantiate("Sparkle", hub->particle1).setWorldPosition(place.worldPosition());
}

void raiseRoomDust() {
  if (const auto& hub = DontDestroy::instance) effectsNode().instantiate("RoomDustPrefab", hub->cleanDirtParticles);
}

Animator& addBubbleAnimator(Node& bubble) {
  Animator& animator = bubble.add<Animator>();
  animator.define(kPopOut, [&bubble](Tween clip) { clip.append(tween::scale(bubble, 1, 0.22f).ease(Ease::OutBack)); });
  animator.define(kPopIn, [&bubble](Tween clip) { clip.append(tween::scale(bubble, 0, 0.12f).ease(Ease::InQuad)); });
  hideBubble(animator);
  return animator;
}

void popBubbleOut(Animator& bubble) {
  bubble.setActive(true);
  bubble.play(kPopOut);
}

// Only shrinks the bubble: the node stays active at scale 0, where hideBubble also deactivates it.
void popBubbleIn(Animator& bubble) { bubble.play(kPopIn); }

void hideBubble(Animator& bubble) {
  bubble.setActive(false);
  // The pop-out clip grows from whatever scale it finds, so a hidden bubble has to wait at 0.
  bubble.node().setScale(0);
}

}  // namespace tessara
