/*
 * Supplies the ornaments of the screens: pictures, turning lights, particle effects and an
 * entrance animation. The builders hang their nodes under the given parent, and the motion comes
 * from components on those nodes (Spin, Particles, Animator), so a caller has nothing to update
 * from frame to frame. The particle effects differ mainly in whether they burst once, stream, or
 * do both for a limited time.
 */
#include "theme/decor.h"

#include "engine/prelude.h"

namespace tessara::theme {
namespace {

// Turns on once `step` seconds have passed since it last did.
class Spin : public Component {
 public:
  Spin(float degreesPerSecond, float step) : speed_(degreesPerSecond), step_(step) {}

 private:
  void onFrame() override {
    waited_ += gameTime().delta;
    // The 1% of slack is for rounding: at 60 frames a second two frames make about 1/30 s, and a
    // sum a hair too short would otherwise wait for a third. A step of 0 turns in every frame.
    if (waited_ < step_ * 0.99f) return;
    // Turns by the time really waited and not by the step, so the speed is the same at any frame
    // rate. The remainder keeps the angle small, and with it precise, however long the node turns.
    node().rotation = std::fmod(node().rotation + speed_ * waited_, 360.f);
    waited_ = 0;
  }
  float speed_, step_;
  float waited_ = 0;
};

Node& turning(Node& parent, const char* name, const char* art, Vec2 position, float side, Color color, float speed,
              float step = 0) {
  Image& image = picture(parent, name, art, position, {side, side});
  image.color = color;
  image.node().add<Spin>(speed, step);
  return image.node();
}

void playWhenShown(Node& node, std::function<void(Tween)> fill) {
  // Added disabled, so that on a live node it starts only once it is defined.
  Animator& animator = node.add<Animator>();
  animator.setEnabled(false);
  animator.define("shown", std::move(fill));
  animator.defaultState = "shown";
  // Both the clip and the default state have to be set by now.
  animator.setEnabled(true);
}

}  // namespace

Image& picture(Node& parent, std::string name, std::string art, Vec2 position, Vec2 size) {
  Image& image = parent.addChild(std::move(name), position, size).add<Image>(std::move(art));
  // A size of zero means the picture's own size; pointingHand relies on this.
  if (size == Vec2{}) image.setNativeSize();
  return image;
}

Image& icon(Node& parent, std::string art, Vec2 position, float side) {
  Image& image = picture(parent, "Icon", std::move(art), position, {side, side});
  // The side is that of a square the art must fit in; art that is not square is not stretched.
  image.preserveAspect = true;
  return image;
}

Image& background(Node& parent, std::string art) {
  Image& image = parent.addFill("Background").add<Image>(std::move(art));
  image.cover = true;
  image.node().add<Blocker>();
  return image;
}

Node& rays(Node& parent, Vec2 position, float side, Color color) {
  // Turned 30 times a second, a slow turn looks no different, and a screen on which only rays move is drawn half as
  // often: large rays are the most that such a screen draws.
  return turning(parent, "Rays", "fx/rays", position, side, color, -14, 1 / 30.f);
}

Node& spinner(Node& parent, Vec2 position, float side, Color color) {
  // One turn takes 1.2 s. Without a step it moves in every frame, since at this speed a coarser
  // turn would be seen.
  return turning(parent, "Spinner", "ui/spinner", position, side, color, -300);
}

Node& pointingHand(Node& parent, Vec2 position) {
  // The caller gets the holder and may move it freely, while the animation moves only the picture
  // inside.
  Node& holder = parent.addChild("Hand", position);
  Node& hand = picture(holder, "Picture", "ui/hand").node();
  hand.pivot = {0.35, 0.96};  // the fingertip
  hand.rotation = 20;
  playWhenShown(hand, [&hand](Tween clip) {
    // The hand swings between this offset and zero, where the fingertip touches the holder's own
    // position.
    hand.position = {14, -34};
    clip.append(tween::move(hand, {}, 0.4f).ease(Ease::InOutSine).loops(-1, Loop::Yoyo));
  });
  return holder;
}

// The reach sets a speed and not a distance: 100 gives sparkles that start at 100 to 320 and are
// then slowed by the drag.
Particles& sparkleBurst(Node& parent, Vec2 position, float reach) {
  return parent.addChild("Sparkles", position)
      .add<Particles>(Particles::Style{.pictures = {"fx/sparkle", "fx/star"},
                                       .colors = {kWhite, kSun, kGold},
                                       .burst = 22,
                                       .life = {0.6f, 1.1f},
                                       .speed = {reach, reach * 3.2f},
                                       .size = {26, 62},
                                       .spin = {-160, 160},
                                       .gravity = {0, -120},
                                       .drag = 3,
                                       .endScale = 0.3f});
}

// The rate grows with the diagonal of the area and not with its surface: 1900 by 1000 has a
// diagonal of about 2147 and gets about 21 sparkles a second, and doubling both sides does not
// quite double that.
Particles& twinkles(Node& parent, Vec2 position, Vec2 area) {
  return parent.addChild("Twinkles", position, area)
      .add<Particles>(Particles::Style{.pictures = {"fx/sparkle"},
                                       .colors = {kWhite, kSun},
                                       .rate = 3 + area.length() / 120,
                                       .life = {0.7f, 1.3f},
                                       .speed = {4, 22},
                                       .size = {22, 52},
                                       .spin = {-50, 50},
                                       .endScale = 0.4f});
}

Particles& confetti(Node& parent) {
  Node& sky = parent.addChild("Confetti", {0, 40});
  // Stretched along the parent's top edge and placed 40 above it, so the pieces fall in from
  // outside over the whole width.
  sky.anchorMin = anchor::kTopLeft;
  sky.anchorMax = anchor::kTopRight;
  // The burst of 30 and 1.6 s at 55 a second make about 118 pieces, thrown within 35 degrees of
  // straight down.
  return sky.add<Particles>(
      Particles::Style{.pictures = {"fx/confetti", "fx/confetti", "fx/star", "fx/dot"},
                       .colors = {kSun, kCoral, rgb(0x8fe05a), rgb(0x6fd3ff), rgb(0xffb0c3), kWhite},
                       .burst = 30,
                       .rate = 55,
                       .duration = 1.6f,
                       .life = {2.2f, 3.2f},
                       .speed = {120, 620},
                       .direction = {235, 305},
                       .size = {24, 44},
                       .spin = {-320, 320},
                       .gravity = {0, -420},
                       .drag = 0.9f});
}

// Here the puffs grow to one and a half times their size and drift upwards, unlike the sparkles,
// which shrink. About 40 come in all: 22 at once and 18 over 0.9 s.
Particles& dustCloud(Node& parent, Vec2 position, Vec2 area) {
  return parent.addChild("Dust", position, area)
      .add<Particles>(Particles::Style{.pictures = {"fx/dust"},
                                       .colors = {rgb(0xfff6e3, 0.9f), rgb(0xe8d9bd, 0.85f)},
                                       .burst = 22,
                                       .rate = 20,
                                       .duration = 0.9f,
                                       .life = {0.7f, 1.1f},
                                       .speed = {30, 150},
                                       .size = {240, 400},
                                       .gravity = {0, 90},
                                       .endScale = 1.5f});
}

void popWhenShown(Node& node, float delay) {
  // The animator sits on a child of its own, which leaves the node free to carry another. The
  // child counts among the node's children.
  playWhenShown(node.addChild("Pop"), [&node, delay](Tween clip) {
    // Set before the delay begins, so the node waits unseen instead of showing at full size and
    // then jumping.
    node.setScale(0.7f);
    node.alpha = 0;
    // Scale and fade start together after the delay. The fade ends at 0.12 s, so the overshoot
    // near the end of the 0.3 s scaling is seen at full opacity.
    clip.interval(delay).append(tween::scale(node, 1, 0.3f).ease(Ease::OutBack)).join(tween::fade(node, 1, 0.12f));
  });
}

}  // namespace tessara::theme
