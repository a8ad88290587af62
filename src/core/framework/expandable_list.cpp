/*
 * Keeps one placeholder per entry in the scrolled column and lends pooled rows to those that are
 * in view. Scrolling, a reset and each frame of a height change lead to UpdateWindow, which
 * compares the placeholders with the view and moves rows between them and the pool. Expanding or
 * collapsing animates the placeholder's height and the scroll position together. While that runs,
 * `changing` refuses further requests, and it is cleared when the height animation ends.
 */
#include "core/framework/expandable_list.h"

#include "core/framework/ui_animation.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace tessara {

void ExpandableListItem::Expand(float extraHeight) { handler->ExpandListItem(Index, extraHeight); }

void ExpandableListItem::Collapse() { handler->CollapseListItem(Index, false); }

// Needs ListItemSize and rowTemplate to be set beforehand. It appends placeholders and adds a
// scroll handler, so it is meant to run once per list; Reset is the way to start over.
void ExpandableListHandler::Setup(int rowCount) {
  listScrollRect = node().require<ScrollView>();
  listContainer = listScrollRect->content;
  listScrollRect->onScrolled.add(this, [this](Vec2) { UpdateWindow(); });
  poolContainer = listContainer->addChild("pool_container").hide();
  for (int i = 0; i < rowCount; ++i)
    listItemPlaceholders.push_back({listContainer->addChild("list_item", {}, ListItemSize)});
  Reset();
}

void ExpandableListHandler::Reset() {
  listContainer->position = {};
  expandedItemIndex = -1;
  for (Slot& slot : listItemPlaceholders) {
    ReturnRow(slot);
    slot.placeholder->size = ListItemSize;
  }
  // UpdateWindow reads the placeholders' positions, so the layout has to take in the restored
  // sizes first.
  listContainer->require<Layout>().rebuild();
  UpdateWindow();
}

void ExpandableListHandler::Refresh() {
  for (int i = 0; i < countOf(listItemPlaceholders); ++i)
    if (listItemPlaceholders[i].row) ShowRow(i);
}

void ExpandableListHandler::onLateFrame() {
  if (!changing) return;
  // The growing or shrinking placeholder pushes those below it, which can bring rows into view or
  // out of it on any frame.
  listContainer->require<Layout>().rebuild();
  UpdateWindow();
}

// Rows leave before others come, so that the pool stays as small as the view.
void ExpandableListHandler::UpdateWindow() {
  // The view's rectangle in the container's own coordinates, so that it can be compared with the
  // placeholders' local positions.
  const Rect view = listContainer->toParent().inverse().bounds(node().rect());
  const auto visible = [&](const Slot& slot) {
    // Two spans overlap when their centres are closer than half their summed heights. With a view
    // of 600 and a row of 100 the limit is 350; a row that only touches the edge, at exactly 350,
    // does not count.
    return std::abs(slot.placeholder->localPosition().y - view.centre().y) <
           (slot.placeholder->size.y + view.height()) / 2;
  };
  for (Slot& slot : listItemPlaceholders)
    if (slot.row && !visible(slot)) ReturnRow(slot);
  for (int i = 0; i < countOf(listItemPlaceholders); ++i)
    if (!listItemPlaceholders[i].row && visible(listItemPlaceholders[i])) AddRow(i);
}

void ExpandableListHandler::AddRow(int index) {
  Slot& slot = listItemPlaceholders[index];
  const bool made = listItemPool.empty();
  if (made) listItemPool.push_back(poolContainer->instantiate("Row", rowTemplate).require<ExpandableListItem>());
  slot.row = listItemPool.back();
  listItemPool.pop_back();
  slot.row->node().setParent(*slot.placeholder, false);
  slot.row->node().stretch();
  slot.row->Index = index;
  slot.row->handler = this;
  // Index and handler are already set here, so the creation hooks can use them. A reused row skips
  // these hooks and only gets Setup.
  if (made) {
    OnItemCreated(*slot.row);
    slot.row->Initialize(index);
  }
  ShowRow(index);
}

void ExpandableListHandler::ShowRow(int index) {
  ExpandableListItem& row = *listItemPlaceholders[index].row;
  // Taken from the list and not from the row, as a pooled row may last have shown another entry.
  row.IsExpanded = index == expandedItemIndex;
  row.Setup(index, row.IsExpanded);
}

void ExpandableListHandler::ReturnRow(Slot& slot) {
  if (!slot.row) return;
  slot.row->Removed();
  slot.row->node().setParent(*poolContainer, false);
  listItemPool.push_back(std::exchange(slot.row, {}));
}

void ExpandableListHandler::Resize(int index, float height, Action finished) {
  Slot& slot = at(listItemPlaceholders, index);
  // Set as the animation starts, not when it ends. An entry out of view has no row to tell;
  // ShowRow sets the flag when it gets one.
  if (slot.row) slot.row->IsExpanded = height > ListItemSize.y;
  UIAnimation::Height(*slot.placeholder, height, expandAnimDuration)
      .PlayNow(UIAnimation::Style::EaseOut)
      .OnAnimationFinished = {this, [finished](Node&) { finished(); }};
}

// The scroll view stands aside while the list moves itself.
void ExpandableListHandler::ChangeHeight(int index, float height, Action finished) {
  changing = true;
  ScrollToMiddle(index, height);
  listScrollRect->stopMovement();
  listScrollRect->setEnabled(false);
  Resize(index, height, [this, finished] {
    // `finished` may be empty here, but Resize calls its own callback untested and must be given a
    // real one.
    if (finished) finished();
    // onLateFrame stops working once `changing` is false, so the final height is laid out here.
    listContainer->require<Layout>().rebuild();
    UpdateWindow();
    listScrollRect->setEnabled(true);
    changing = false;
  });
}

void ExpandableListHandler::ExpandListItem(int index, float extraHeight) {
  if (changing) return;
  // Only shrinks the open row, if there is one: the scrolling and the `changing` flag belong to
  // the expansion that follows, which also overwrites expandedItemIndex.
  CollapseListItem(expandedItemIndex, true);
  ChangeHeight(index, ListItemSize.y + extraHeight, {});
  expandedItemIndex = index;
}

void ExpandableListHandler::CollapseListItem(int index, bool isExpandingNewItem) {
  if (changing || index < 0 || index != expandedItemIndex) return;
  const Action collapsed = [this, index] {
    // The row is looked up when the animation ends, because it may have scrolled away and gone
    // back to the pool by then.
    if (const auto& row = listItemPlaceholders[index].row) row->Collapsed();
  };
  if (isExpandingNewItem) return Resize(index, ListItemSize.y, collapsed);
  ChangeHeight(index, ListItemSize.y, collapsed);
  expandedItemIndex = -1;
}

// Worked out for the list as it will be, with this row at `height` and all the others collapsed.
void ExpandableListHandler::ScrollToMiddle(int index, float height) {
  const Layout& layout = listContainer->require<Layout>();
  const float view = node().rectSize().y, pitch = ListItemSize.y + layout.spacing.y;
  const float top = layout.padding.y + index * pitch;
  const float total = 2 * layout.padding.y + (countOf(listItemPlaceholders) - 1) * pitch + height;
  // With padding 10, spacing 10, 20 rows of 100 and a view of 600, row 5 at height 300 has its top
  // at 560, so the list scrolls to 560 - 300 / 2 = 410. A row taller than the view is aligned by
  // its top.
  const float wanted = top - std::max(0.f, view - height) / 2;
  // Held between the list's two ends; the outer max also gives 0 when the whole list is shorter
  // than the view.
  UIAnimation::PositionY(*listContainer, std::max(0.f, std::min(wanted, total - view)), expandAnimDuration)
      .PlayNow(UIAnimation::Style::EaseOut);
}

}  // namespace tessara
