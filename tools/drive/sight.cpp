/*
 * Answers questions about what is on the screen by walking the placed nodes and returning plain
 * lists of names, texts, counters and problems. The queries on texts, buttons, counters and
 * problems call placeNodes() anew and keep nothing between calls, so a result describes the moment
 * it was taken. Most pass each node through the same filters, shows() for the node and textOn()
 * for its text. The tree dump walks the scene roots instead, so it also lists active nodes that
 * are faint or clipped away.
 */
#include "drive/sight.h"

#include "engine/base/strings.h"
#include "engine/media/pictures.h"
#include "engine/media/typesetter.h"
#include "engine/prelude.h"
#include "engine/scene/lifecycle.h"
#include "theme/counter.h"

namespace tessara {
namespace {

constexpr float kFaint = 0.1f;
// Scales with the screen: at 1440 high the limit is 24 pixels.
constexpr float kLeastReadableText = 12.f / 720;  // of the screen's height

Rect boundsOf(const PlacedNode& placed) { return placed.toScreen.bounds(placed.node->rect()); }
// A node counts as shown when even a sliver of it lies within its clip.
bool shows(const PlacedNode& placed) {
  return placed.alpha > kFaint && !boundsOf(placed).intersection(placed.clip).empty();
}

// Looks at the text's own colour and switch; the alpha of the node is tested apart from it, in
// shows().
const Text* textOn(const Node& node) {
  const Text* text = node.get<Text>();
  return text && text->enabled() && text->color.a > kFaint ? text : nullptr;
}

// Depth first: the node's own text wins, then the first child, in order, whose subtree yields one.
// Inactive subtrees give nothing.
std::string labelOf(const Node& node) {
  if (!node.activeSelf()) return "";
  std::string label = textOn(node) ? textOn(node)->text() : "";
  for (auto child = node.children().begin(); label.empty() && child != node.children().end(); ++child)
    label = labelOf(**child);
  return label;
}

std::string pathOf(const Node& node) { return node.parent() ? pathOf(*node.parent()) + "/" + node.name : node.name; }

// Two "Close" buttons under A and B become "A/Close" and "B/Close"; two "Buy" under one Row become
// "Row/Buy" and "Row/Buy#2". Uses are counted before any renaming, so the first of several gets
// its prefix too.
void makeNamesUnique(std::vector<SeenButton>& buttons) {
  std::map<std::string, int> uses;
  for (const SeenButton& each : buttons) ++uses[each.name];
  std::map<std::string, int> given;
  for (SeenButton& each : buttons) {
    if (uses[each.name] > 1) each.name = each.button->node().parent()->name + "/" + each.name;
    if (const int count = ++given[each.name]; count > 1) each.name += "#" + std::to_string(count);
  }
}

// The pixels high that text is drawn at, when that is too small to read, or 0.
float unreadablySmall(const TextMeasure& measure, const Transform& toScreen) {
  const float pixels = measure.fontSize * toScreen.yAxis.length();
  // The small allowance keeps text exactly at the limit from failing by rounding. On a screen 720
  // high, size 24 at scale 0.4 gives 9.6, while size 12 at scale 1 gives 0.
  return pixels < kLeastReadableText * viewport().shown().height() - 0.01f ? pixels : 0;
}

// Whether the screen's edge cuts what this covers, rather than a mask within the game.
bool cutByScreen(const PlacedNode& placed, Rect covered) {
  const Rect shown = viewport().shown(), screen{shown.min - Vec2{1, 1}, shown.max + Vec2{1, 1}};
  // A clip equal to the shown area means that no mask has narrowed it. The pixel of slack on each
  // side forgives edges that just touch.
  return placed.clip == shown && !(screen.contains(covered.min) && screen.contains(covered.max));
}

std::string problemOf(const Text& text, const PlacedNode& placed) {
  // Has to come before the empty check below, which would pass a term without text as no problem.
  if (!text.term().empty() && text.text().empty()) return "missing term " + text.term();
  const TextBlock block = text.block();
  if (block.text.empty()) return "";
  const TextMeasure measure = measureText(block);
  if (measure.missingGlyphs > 0) return "missing glyph in \"" + block.text + "\"";
  if (measure.overflows) return "clipped text \"" + block.text + "\"";
  if (const float pixels = unreadablyShrunk(block, measure, placed.toScreen); pixels > 0)
    return fmt::format("text shrunk to {:.1f} px \"{}\"", pixels, block.text);
  // Places the measured text within its box, so that a box may hang off the screen if its words do
  // not. With a box 200 wide, text 120 wide and alignment 0.5, the text starts 40 in.
  const Vec2 corner = placed.node->rect().min + (block.box - measure.size) * block.alignment;
  return cutByScreen(placed, placed.toScreen.bounds({corner, corner + measure.size}))
             ? "off-screen text \"" + block.text + "\""
             : "";
}

void describe(const Node& node, int depth, std::vector<std::string>& lines) {
  if (!node.activeInHierarchy()) return;
  std::string line = std::string(depth, ' ') + node.name;
  for (const auto& component : node.components()) {
    const Component& each = *component;
    line += " <" + typeName(typeid(each)) + ">";
  }
  lines.push_back(line);
  for (const auto& child : node.children()) describe(*child, depth + 1, lines);
}

}  // namespace

float unreadablyShrunk(const TextBlock& block, const TextMeasure& measure, const Transform& toScreen) {
  // Text that kept the size it asked for gives 0 here, however small it is drawn.
  return measure.fontSize < block.fontSize ? unreadablySmall(measure, toScreen) : 0;
}

std::vector<std::string> unreadableTexts() {
  std::vector<std::string> found;
  for (const PlacedNode& placed : placeNodes()) {
    const Text* text = shows(placed) ? textOn(*placed.node) : nullptr;
    if (!text || text->text().empty()) continue;
    if (const float pixels = unreadablySmall(measureText(text->block()), placed.toScreen); pixels > 0)
      found.push_back(fmt::format("{:.1f} px \"{}\" at {}", pixels, text->text(), pathOf(*placed.node)));
  }
  return found;
}

std::vector<SeenButton> reachableButtons() {
  // One snapshot serves both the loop and the hit tests, so that they agree on places.
  const auto placedNodes = placeNodes();
  std::vector<SeenButton> buttons;
  for (const PlacedNode& placed : placedNodes) {
    for (const auto& component : placed.node->components()) {
      auto* button = dynamic_cast<Button*>(component->asPointerHandler());
      if (!button || !button->interactable() || !placed.node->interactableInHierarchy() || !mayRun(*placed.node))
        continue;
      const Rect bounds = boundsOf(placed);
      // Drops a button when something else takes the touch at its centre.
      if (hitTest(placedNodes, bounds.centre()) == button)
        buttons.push_back(
            {placed.node->name, labelOf(*placed.node), bounds.centre(), button, cutByScreen(placed, bounds)});
    }
  }
  // Only reachable buttons are counted, so a button's name can change as its namesakes appear or
  // go.
  makeNamesUnique(buttons);
  return buttons;
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  for (const PlacedNode& placed : placeNodes())
    if (const Text* text = shows(placed) ? textOn(*placed.node) : nullptr; text && !text->text().empty())
      texts.push_back(text->text());
  return texts;
}

std::vector<SeenCounter> shownCounters() {
  std::vector<SeenCounter> counters;
  for (const PlacedNode& placed : placeNodes()) {
    const Text* text = shows(placed) ? textOn(*placed.node) : nullptr;
    const auto* counter = text ? placed.node->get<theme::Counter>() : nullptr;
    if (counter && counter->enabled())
      counters.push_back({pathOf(*placed.node), counter->key(), text->text(), counter->held(), counter->atRest()});
  }
  return counters;
}

// A counter may show a word in place of its number (the piggy bank's "full"): then it is what it last wrote.
std::vector<SeenCounter> countersBehind() {
  std::vector<SeenCounter> behind;
  // At rest, "120" with 150 held is reported; a word does not parse, falls back to the held value
  // and so passes.
  for (const SeenCounter& each : shownCounters())
    if (each.atRest && parseInt(each.shows).value_or(each.held) != each.held) behind.push_back(each);
  return behind;
}

std::vector<std::string> screenProblems() {
  std::vector<std::string> problems;
  for (const PlacedNode& placed : placeNodes()) {
    if (!shows(placed)) continue;
    std::string problem = textOn(*placed.node) ? problemOf(*textOn(*placed.node), placed) : "";
    if (const Image* image = placed.node->get<Image>(); image && !image->picture.empty()) {
      // Gives one problem a node at most: a picture's replaces the text's.
      if (!pictures().info(image->picture))
        problem = "missing picture " + image->picture;
      else if (!pictures().drawable(image->picture))
        problem = "picture that cannot be drawn " + image->picture;
    }
    if (!problem.empty()) problems.push_back(problem + " at " + pathOf(*placed.node));
  }
  return problems;
}

std::vector<std::string> activeTree() {
  std::vector<std::string> lines;
  for (const Node* root : scenes().roots()) describe(*root, 0, lines);
  return lines;
}

}  // namespace tessara
