#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "theme/labels.h"

namespace tessara::theme {

struct BalancePill {
  Node& root;
  Image& icon;
  Text& amount;
  Button& button;  // the whole pill
  Node& plus;      // hide it where nothing can be bought
};
BalancePill balancePill(Node& parent, std::string name, std::string picture, Vec2 position, float width = 280);

struct ProgressBar {
  Slider& slider;
  Text& text;  // over the bar; empty at first
};
// `fill` is "ui/bar_gold", "ui/bar_green" or "ui/bar_blue".
ProgressBar progressBar(Node& parent, std::string name, Vec2 position, Vec2 size, std::string fill = "ui/bar_gold");
Slider& slider(Node& parent, std::string name, Vec2 position, float width);

struct Badge {
  Node& root;
  Text& text;
};
Badge badge(Node& parent, Vec2 position, std::string text = "", Vec2 size = {60, 60});

// An on-off switch. A tap flips it and raises onChanged.
class Toggle : public Component {
 public:
  Signal<bool> onChanged;
  Ref<Node> knob, onLook;

  bool isOn() const { return on_; }
  // Without onChanged.
  void setOn(bool on);

 private:
  bool on_ = false;
};
Toggle& toggle(Node& parent, std::string name, Vec2 position);

// A row of buttons, of which the chosen one is gold and takes no tap.
class Tabs : public Component {
 public:
  Signal<int> onSelected;
  std::vector<Ref<Button>> buttons;

  // Without onSelected.
  void select(int index);
};
struct Tab {
  std::string name;
  Words words;
};
Tabs& tabs(Node& parent, const std::vector<Tab>& entries, Vec2 position, Vec2 tabSize = {320, 96});

// Add the entries to `content`, which lines them up and grows with them.
enum class Direction { Down, Across };
ScrollView& scrollList(Node& parent, std::string name, Vec2 position, Vec2 size, Direction direction = Direction::Down,
                       float gap = 16);

InputField& inputField(Node& parent, std::string name, const Words& hint, Vec2 position, Vec2 size = {420, 84});

}  // namespace tessara::theme
