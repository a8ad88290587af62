/*
 * Builds the game's buttons in layers. bareButton makes the button and a "Face" child that shrinks
 * while pressed, skinned adds a Skin that paints the face, and labelled puts the words on it. The
 * Skin repaints itself when the button's interactable state changes, so callers set that state or
 * a tone and never the picture.
 */
#include "theme/buttons.h"

#include "engine/scene/tween.h"
#include "theme/back_key.h"
#include "theme/decor.h"

namespace tessara::theme {
namespace {

struct ToneLook {
  const char* picture;
  Color edge;
};

// In the order of Tone.
constexpr ToneLook kTones[] = {{"ui/button_green", rgb(0x257d2a)}, {"ui/button_plum", kNight},
                               {"ui/button_gold", rgb(0xb5650c)},  {"ui/button_coral", rgb(0xb8332f)},
                               {"ui/button_blue", rgb(0x1b62b0)},  {"ui/button_cream", kClear},
                               {"ui/button_grey", rgb(0x6f6982)}};

// Keeps a button's face and label in the tone of its state.
struct Skin : Component {
  Tone tone = Tone::Green;
  Tone disabledTone = Tone::Grey;
  Ref<Image> face;
  // Null on an icon button, and on others until labelled() has run; refresh() then paints the face
  // alone.
  Ref<Text> text;

  void refresh() {
    const Tone shown = node().require<Button>().interactable() ? tone : disabledTone;
    // The tone is used as an index, so a new Tone needs its row in kTones at the same place.
    const ToneLook& look = kTones[static_cast<int>(shown)];
    face->picture = look.picture;
    if (!text) return;
    outline(*text, look.edge);
    // Cream has a clear edge, so its label gets a dark colour instead of an outline.
    if (shown == Tone::Cream) text->color = kPlum;
  }
};

// How far labels and pictures are raised above the middle of the face: 8 at a height of 120 or
// more, 4 at 60.
float lipOf(Vec2 size) { return 8 * std::min(1.f, size.y / 120); }

Skin& skinned(Node& parent, std::string name, Vec2 position, Vec2 size, Tone tone) {
  Button& made = bareButton(parent, std::move(name), position, size);
  Skin& skin = made.node().add<Skin>();
  skin.tone = tone;
  skin.face = faceOf(made).add<Image>();
  skin.face->sliceScale = std::min(size.y / 120, 1.25f);
  made.onInteractableChanged.add(&skin, [&skin](bool) { skin.refresh(); });
  // The signal reports changes only, so the first look has to be painted here.
  skin.refresh();
  return skin;
}

// `indent` is the room taken by a picture on the left.
Button& labelled(Skin& skin, const Words& words, float indent) {
  const Vec2 size = skin.node().size;
  // For a 380 by 120 button the margin is 24 and the label 332 wide. A picture of 67.2 gives an
  // indent of 75.2, which narrows the label to 256.8 and moves it 37.6 to the right.
  const float margin = std::min(28.f, size.y * 0.2f);
  skin.text = label(skin.face->node(), "Label", words, {indent / 2, lipOf(size)},
                    {size.x - 2 * margin - indent, size.y * 0.72f}, std::min(size.y * 0.44f, 68.f));
  // The refresh in skinned() ran before there was a label, so the outline is set only now.
  skin.refresh();
  return skin.node().require<Button>();
}

}  // namespace

Button& bareButton(Node& parent, std::string name, Vec2 position, Vec2 size) {
  Button& made = parent.addChild(std::move(name), position, size).add<Button>();
  // The face is scaled and not the button's own node, which therefore keeps its size under the
  // finger.
  Node& face = made.node().addFill("Face");
  made.onPressedChanged.add(&face, [&face](bool pressed) {
    // A quick release would otherwise leave the press and release tweens pulling at the same
    // scale.
    tween::kill(face);
    tween::scale(face, pressed ? 0.94f : 1, pressed ? 0.05f : 0.16f).ease(pressed ? Ease::OutQuad : Ease::OutBack);
  });
  return made;
}

Button& button(Node& parent, std::string name, const Words& words, Vec2 position, Tone tone, Vec2 size) {
  return labelled(skinned(parent, std::move(name), position, size, tone), words, 0);
}

Button& pictureButton(Node& parent, std::string name, std::string art, const Words& words, Vec2 position, Tone tone,
                      Vec2 size) {
  Skin& skin = skinned(parent, std::move(name), position, size, tone);
  const float side = size.y * 0.56f;
  icon(skin.face->node(), std::move(art), {-size.x / 2 + size.y * 0.22f + side / 2, lipOf(size)}, side);
  return labelled(skin, words, side + 8);
}

Button& priceButton(Node& parent, std::string name, std::string currencyIcon, int price, Vec2 position, Vec2 size) {
  return pictureButton(parent, std::move(name), std::move(currencyIcon), literal(std::to_string(price)), position,
                       Tone::Green, size);
}

Button& videoButton(Node& parent, std::string name, const Words& words, Vec2 position, Vec2 size) {
  return pictureButton(parent, std::move(name), "icons/video", words, position, Tone::Gold, size);
}

Button& iconButton(Node& parent, std::string name, std::string art, Vec2 position, Tone tone, float side) {
  Skin& skin = skinned(parent, std::move(name), position, {side, side * 1.06f}, tone);
  // Must be read before the next statement moves art away.
  const bool glyph = art.starts_with("nav/");
  Image& image = icon(skin.face->node(), std::move(art), {0, side / 15}, side * (glyph ? 0.58f : 0.7f));
  if (glyph && tone == Tone::Cream) image.color = kPlum;
  return skin.node().require<Button>();
}

Button& closeButton(Node& parent, Vec2 position) {
  return pressOnBackKey(iconButton(parent, "Close", "nav/close", position, Tone::Coral, 92));
}

// This and the two lookups below go by node name, so the names given while building must not
// change. Ask only for a part the button was built with: an icon button has no "Label".
Node& faceOf(const Button& button) { return button.node().named("Face"); }

Text& labelOf(const Button& button) { return button.node().named("Label").require<Text>(); }

Image& iconOf(const Button& button) { return button.node().named("Icon").require<Image>(); }

void setTone(Button& button, Tone tone) {
  // Needs a button made with a Skin; one straight from bareButton has none.
  Skin& skin = button.node().require<Skin>();
  skin.tone = tone;
  skin.refresh();
}

void setDisabledTone(Button& button, Tone tone) {
  Skin& skin = button.node().require<Skin>();
  skin.disabledTone = tone;
  skin.refresh();
}

}  // namespace tessara::theme
