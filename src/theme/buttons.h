#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "theme/labels.h"

// Every button sinks while it is pressed and turns grey while it is not interactable. None plays a sound.
namespace tessara::theme {

enum class Tone { Green, Plum, Gold, Coral, Blue, Cream, Grey };

inline constexpr Vec2 kButtonSize{380, 120};

Button& button(Node& parent, std::string name, const Words& words, Vec2 position, Tone tone = Tone::Green,
               Vec2 size = kButtonSize);
// With a picture before its label: a price, a video, a sign-in.
Button& pictureButton(Node& parent, std::string name, std::string picture, const Words& words, Vec2 position,
                      Tone tone = Tone::Green, Vec2 size = kButtonSize);
Button& priceButton(Node& parent, std::string name, std::string currencyIcon, int price, Vec2 position,
                    Vec2 size = kButtonSize);
Button& videoButton(Node& parent, std::string name, const Words& words, Vec2 position, Vec2 size = kButtonSize);
Button& iconButton(Node& parent, std::string name, std::string picture, Vec2 position, Tone tone = Tone::Plum,
                   float side = 120);
// A ✕, which the back key presses too.
Button& closeButton(Node& parent, Vec2 position);
// A button with no look of its own. Put its pictures on faceOf(button).
Button& bareButton(Node& parent, std::string name, Vec2 position, Vec2 size);

// The part that sinks, which holds the button's pictures and label.
Node& faceOf(const Button& button);
Text& labelOf(const Button& button);
Image& iconOf(const Button& button);
void setTone(Button& button, Tone tone);
// Shows this tone instead of grey while not interactable, as for the chosen one of several.
void setDisabledTone(Button& button, Tone tone);

}  // namespace tessara::theme
