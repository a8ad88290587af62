#include "engine/scene/canvas.h"

#include "engine/media/draw_list.h"
#include "engine/media/pictures.h"
#include "engine/scene/scenes.h"
#include "engine/scene/viewport.h"

namespace tessara {
namespace {

constexpr int kSystemOrder = 1'000'000;

// The parent's size and rect come down with the walk, which would otherwise work them out again for each child.
struct ParentPlace {
  Vec2 size;
  Rect rect;
};

ParentPlace parentPlaceOf(const Node& node) {
  const Node* parent = node.parent();
  if (!parent) return {};
  return {parent->rectSize(), parent->rect()};
}

// A frame's walk over the tree waits on memory far more than it works, as the nodes lie all over the heap and are
// cold after the wait for the frame: asking for a node's children all at once lets those waits overlap.
void fetchChildren(const Node& node) {
  for (const auto& child : node.children()) {
    const char* const bytes = reinterpret_cast<const char*>(child.get());
    for (std::size_t line = 0; line < sizeof(Node); line += 64) __builtin_prefetch(bytes + line);
  }
}

void place(Node& node, const PlacedNode& parent, ParentPlace inParent, int baseOrder, std::vector<PlacedNode>& placed) {
  if (!node.activeInHierarchy()) return;
  fetchChildren(node);
  const Vec2 size = node.rectSizeIn(inParent.size);
  const ParentPlace own{size, node.rectOfSize(size)};
  PlacedNode self{&node,
                  parent.toScreen * node.toParentIn(inParent.rect),
                  parent.clip,
                  parent.alpha * node.alpha,
                  parent.sortOrder,
                  parent.blocksInput && node.blocksInput};
  for (const Node::DrawingPart& part : node.drawingParts()) {
    if (part.canvas && !part.canvas->enabled()) return;
    if (part.canvas) self.sortOrder = baseOrder + part.canvas->sortOrder;
  }
  placed.push_back(self);
  if (node.clipsChildren) self.clip = self.clip.intersection(self.toScreen.bounds(own.rect));
  for (const auto& child : node.children()) place(*child, self, own, baseOrder, placed);
}

PointerHandler* handlerAt(const PlacedNode& placed, Vec2 screenPlace) {
  if (!placed.blocksInput || !placed.clip.contains(screenPlace) || placed.toScreen.determinant() == 0) return nullptr;
  // The last added wins, so that a button on a panel's own node is not hidden by the panel's blocker.
  const auto& components = placed.node->components();
  for (auto each = components.rbegin(); each != components.rend(); ++each) {
    PointerHandler* handler = (*each)->asPointerHandler();
    if (handler && handler->activeAndEnabled() && handler->hits(placed.toScreen.inverse()(screenPlace))) return handler;
  }
  return nullptr;
}

// Around the game, where the window's shape is not one of its own. The picture covers the whole window at its own
// shape, so that the bands above and below, or at the sides, show one backdrop.
void paintBands(DrawList& list) {
  const Rect window{{}, viewport().pixels}, shown = viewport().shown();
  const auto info = viewport().bandPicture.empty() ? std::nullopt : pictures().info(viewport().bandPicture);
  if (shown == window || !info) return;
  const float scale = std::max(window.width() / info->size.x, window.height() / info->size.y);
  const Rect cover{window.centre() - info->size * scale / 2, window.centre() + info->size * scale / 2};
  const bool above = shown.min.y > 0 || shown.max.y < window.max.y;
  const Rect bands[] = {
      above ? Rect{window.min, {window.max.x, shown.min.y}} : Rect{window.min, {shown.min.x, window.max.y}},
      above ? Rect{{window.min.x, shown.max.y}, window.max} : Rect{{shown.max.x, window.min.y}, window.max}};
  for (const Rect& band : bands) list.add(PictureUse{viewport().bandPicture}, cover, Color{}, {{}, 1, band});
}

}  // namespace

std::vector<PlacedNode> placeNodes() {
  // Each frame places about as many nodes as the last, so the list is grown once rather than step by step.
  static std::size_t lastCount = 0;
  std::vector<PlacedNode> placed;
  placed.reserve(lastCount);
  for (Node* root : scenes().roots()) {
    const int order = root == &scenes().systemRoot() ? kSystemOrder : 0;
    place(*root, {nullptr, viewport().canvasToScreen(), viewport().shown(), 1, order, true}, parentPlaceOf(*root),
          order, placed);
  }
  const auto byOrder = [](auto& a, auto& b) { return a.sortOrder < b.sortOrder; };
  // Mostly they come in order already, and then a sort would only copy them through a buffer of its own.
  if (!std::is_sorted(placed.begin(), placed.end(), byOrder)) std::stable_sort(placed.begin(), placed.end(), byOrder);
  lastCount = placed.size();
  return placed;
}

void paintScenes(DrawList& list) {
  paintBands(list);
  for (const PlacedNode& placed : placeNodes()) {
    if (placed.alpha <= 0 || placed.clip.empty() || placed.toScreen.determinant() == 0) continue;
    for (const Node::DrawingPart& part : placed.node->drawingParts())
      if (const Graphic* graphic = part.graphic; graphic && graphic->enabled())
        guarded([&] { graphic->paint(list, {placed.toScreen, placed.alpha, placed.clip}); });
  }
}

PointerHandler* hitTest(Vec2 place) { return hitTest(placeNodes(), place); }

PointerHandler* hitTest(const std::vector<PlacedNode>& placed, Vec2 place) {
  for (auto each = placed.rbegin(); each != placed.rend(); ++each)
    if (PointerHandler* handler = handlerAt(*each, place)) return handler;
  return nullptr;
}

}  // namespace tessara
