/*
 * Measures the active children, lays out cells for them from the top left, then aligns the whole
 * block in the node and moves each child to the centre of its cell.
 */
#include "engine/ui/layout.h"

namespace tessara {

void Layout::rebuild() {
  std::vector<Node*> items;
  Vec2 largest;
  for (const auto& child : node().children()) {
    if (!child->activeSelf() || child->markedForDestruction()) continue;
    // A nested layout may resize its node, so it runs before that size is read here.
    if (child->childCount() > 0)
      if (auto* nested = child->get<Layout>()) nested->rebuild();
    items.push_back(child.get());
    largest = {std::max(largest.x, child->rectSize().x), std::max(largest.y, child->rectSize().y)};
  }

  // Cells from the block's top left, with y down.
  const int perRow = kind == Kind::Row ? countOf(items) : kind == Kind::Column ? 1 : std::max(columns, 1);
  std::vector<Rect> cells;
  Vec2 cursor, block;
  for (const Node* item : items) {
    const Vec2 size{kind == Kind::Row ? item->rectSize().x : largest.x,
                    kind == Kind::Column ? item->rectSize().y : largest.y};
    cells.push_back({cursor, cursor + size});
    block = {std::max(block.x, cursor.x + size.x), cursor.y + size.y};
    // Three 100x50 cells in 2 columns with spacing 10 start at (0, 0), (110, 0) and (0, 60),
    // giving a block of 210x110.
    cursor = countOf(cells) % perRow == 0 ? Vec2{0, block.y + spacing.y} : cursor + Vec2{size.x + spacing.x, 0};
  }

  if (fitContent) {
    const Vec2 change = block + padding * 2 - node().rectSize();
    node().size += Vec2{kind == Kind::Column ? 0 : change.x, kind == Kind::Row ? 0 : change.y};
  }
  const Rect room = node().rect();
  // Alignment shares out the room left over. Adding block.y goes from the block's bottom to its
  // top, as the node's y points up.
  const Vec2 topLeft = room.min + padding + (room.size() - padding * 2 - block) * alignment + Vec2{0, block.y};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Vec2 centre = topLeft + cells[i].centre() * Vec2{1, -1};
    // Taking off the rectangle's own centre makes the result independent of the child's pivot.
    items[i]->setLocalPosition(centre - items[i]->rect().centre());
  }
}

}  // namespace tessara
