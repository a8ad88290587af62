/*
 * Assembles the larger controls from pictures, labels and buttons, and sets their starting state
 * without raising a signal. When a toggle or a tab is tapped, its own look changes first and its
 * signal is raised last, so listeners find the new state in place. The slider is a progress bar
 * with a knob, and the tabs get their gold look from the disabled tone of an ordinary button.
 */
#include "theme/controls.h"

#include "engine/scene/tween.h"
#include "theme/buttons.h"
#include "theme/decor.h"
#include "theme/panels.h"

namespace tessara::theme {
namespace {
// Distance of the knob from the middle of the track on either side, so a flip moves it by 76.
constexpr float kKnobTravel = 38;
}

BalancePill balancePill(Node& parent, std::string name, std::string art, Vec2 position, float width) {
  Button& whole = bareButton(parent, std::move(name), position, {width, 84});
  Node& face = faceOf(whole);
  picture(face, "Pill", "ui/pill", {10, 0}, {width - 20, 66});
  Image& image = icon(face, std::move(art), {-width / 2 + 36, 0}, 86);
  // At the default width of 280 the icon ends at -61 and the plus begins at 78; the label runs
  // from -55 to 75 between them.
  Text& amount = label(face, "Amount", "", {10, 1}, {width - 150, 56}, 38, Style::Light);
  Node& plus = picture(face, "Plus", "icons/add", {width / 2 - 33, 0}, {58, 58}).node();
  return {whole.node(), image, amount, whole, plus};
}

ProgressBar progressBar(Node& parent, std::string name, Vec2 position, Vec2 size, std::string fill) {
  Image& track = picture(parent, std::move(name), "ui/bar_track", position, size);
  track.sliceScale = size.y / 58;
  // A bar 50 high has a border of 6 and a fill 38 high; the border never gets thinner than 4.
  const float border = std::max(4.f, size.y * 0.12f), height = size.y - 2 * border;
  // The fill reaches beyond its anchors by its own round ends, so that it is never narrower than a dot.
  Node& span = track.node().addChild("Span").stretch(border);
  // Takes off what the fill gets back below. On a 400 by 50 bar the span is 400 - 12 - 38 = 350,
  // so the fill runs from 38 at zero to 388 when full, exactly the room inside the borders.
  span.size.x -= height;
  Image& bar = span.addFill("Fill").add<Image>(std::move(fill));
  bar.node().size.x = height;
  bar.sliceScale = height / 46;
  Slider& made = track.node().add<Slider>();
  made.fill = bar.node();
  made.setValueWithoutNotify(0);
  return {made, label(track.node(), "Progress", "", {0, 1}, {size.x - size.y, size.y}, size.y * 0.62f, Style::Display)};
}

Slider& slider(Node& parent, std::string name, Vec2 position, float width) {
  Slider& made = progressBar(parent, std::move(name), position, {width, 52}, "ui/bar_green").slider;
  made.interactable = true;
  // The knob sits in the same shortened span as the fill, so its centre stops short of the track's
  // round ends.
  made.handle = picture(*made.fill->parent(), "Knob", "ui/knob", {0, -2}).node();
  // Set once more, because the knob did not exist yet when progressBar set the value.
  made.setValueWithoutNotify(0);
  return made;
}

Badge badge(Node& parent, Vec2 position, std::string text, Vec2 size) {
  Image& back = picture(parent, "Badge", "ui/badge", position, size);
  back.sliceScale = size.y / 62;
  return {back.node(), label(back.node(), "Count", literal(std::move(text)), {0, 1}, size - Vec2{14, 8}, size.y * 0.58f,
                             Style::Light)};
}

void Toggle::setOn(bool on) {
  on_ = on;
  // A slide still running would carry the knob away from the place set next.
  tween::kill(*knob);
  knob->position.x = on ? kKnobTravel : -kKnobTravel;
  onLook->setActive(on);
}

Toggle& toggle(Node& parent, std::string name, Vec2 position) {
  Button& whole = bareButton(parent, std::move(name), position, {160, 84});
  Node& face = faceOf(whole);
  Toggle& made = whole.node().add<Toggle>();
  picture(face, "Track", "ui/bar_track", {}, {148, 64}).color = kWhite.withAlpha(0.55f);
  Image& lit = picture(face, "On", "ui/bar_green", {}, {148, 64});
  lit.sliceScale = 1.4f;
  made.onLook = lit.node();
  made.knob = picture(face, "Knob", "ui/knob", {0, -2}).node();
  // Needs knob and onLook, so it comes after both are assigned.
  made.setOn(false);
  whole.onClick.add(&made, [&made] {
    made.setOn(!made.isOn());
    // setOn has already put the knob at its new end. This takes that end as the target and puts
    // the knob back on the other side: switched on, it starts at -38 and slides to 38.
    const float end = std::exchange(made.knob->position.x, -made.knob->position.x);
    tween::moveX(*made.knob, end, 0.12f);
    made.onChanged(made.isOn());
  });
  return made;
}

void Tabs::select(int index) {
  // The chosen tab is made non-interactable, which both stops taps and shows its disabled tone. An
  // index outside the row, such as -1, leaves every tab open to taps.
  for (int i = 0; i < countOf(buttons); ++i) buttons[i]->setInteractable(i != index);
}

Tabs& tabs(Node& parent, const std::vector<Tab>& entries, Vec2 position, Vec2 tabSize) {
  Tabs& made = row(parent, "Tabs", position, 14).add<Tabs>();
  for (const Tab& entry : entries) {
    Button& tab = button(made.node(), entry.name, entry.words, {}, Tone::Plum, tabSize);
    setDisabledTone(tab, Tone::Gold);
    // The index is taken before the push below, so the first tab gets 0.
    tab.onClick.add(&made, [&made, index = countOf(made.buttons)] {
      made.select(index);
      made.onSelected(index);
    });
    made.buttons.push_back(tab);
  }
  // Raises no onSelected, so the caller has to show the first tab's content itself.
  made.select(0);
  return made;
}

ScrollView& scrollList(Node& parent, std::string name, Vec2 position, Vec2 size, Direction direction, float gap) {
  const bool down = direction == Direction::Down;
  ScrollView& view = parent.addChild(std::move(name), position, size).add<ScrollView>();
  view.node().clipsChildren = true;
  view.vertical = down;
  view.horizontal = !down;
  Node& content = (down ? column : row)(view.node(), "Content", {}, gap);
  // Pivot and anchor are both set to the starting edge, so position 0 is the start of the list and
  // new entries extend it away from there.
  content.anchor(content.pivot = down ? anchor::kTop : anchor::kLeft);
  content.size = size;
  content.require<Layout>().padding = down ? Vec2{0, gap} : Vec2{gap, 0};
  view.content = content;
  return view;
}

InputField& inputField(Node& parent, std::string name, const Words& hint, Vec2 position, Vec2 size) {
  // A button, so that it is found and tapped by name like any other.
  Button& box = picture(parent, std::move(name), "ui/input", position, size).node().add<Button>();
  InputField& field = box.node().addChild("Field").stretch().add<InputField>();
  // Lets a tap through to the box, which passes it on to the field.
  field.node().blocksInput = false;
  box.onClick.add(field, &InputField::onPointerClick);
  field.label = label(field.node(), "Text", "", {}, size - Vec2{40, 16}, 38, Style::Body);
  Text& placeholder = label(field.node(), "Hint", hint, {}, size - Vec2{40, 16}, 36, Style::Body);
  placeholder.color.a = 0.45f;
  field.placeholder = placeholder.node();
  return field;
}

}  // namespace tessara::theme
