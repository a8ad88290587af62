#pragma once

#include <vector>

#include "engine/fwd.h"

namespace tessara {

class ExpandableListHandler;

// A row of an expandable list. It is told which entry to show by index; its screen holds the data.
class ExpandableListItem : public Component {
 public:
  int Index = 0;
  bool IsExpanded = false;
  Ref<ExpandableListHandler> handler;

  virtual void Initialize(int /*index*/) {}  // once, when the row is made
  virtual void Setup(int index, bool isExpanded) = 0;
  virtual void Collapsed() {}
  virtual void Removed() {}

  void Expand(float extraHeight);
  void Collapse();
};

// A vertical list in which only the visible rows exist, taken from a pool, and at most one row is expanded.
// It sits on the scroll view's node; the view's content has a column Layout that fits its content, and a top pivot.
class ExpandableListHandler : public Component {
 public:
  Builder rowTemplate;  // adds an ExpandableListItem
  Vec2 ListItemSize;
  float expandAnimDuration = 0.3f;
  Signal<ExpandableListItem&> OnItemCreated;

  void Setup(int rowCount);
  void Reset();
  void Refresh();
  void ExpandListItem(int index, float extraHeight);
  void CollapseListItem(int index, bool isExpandingNewItem);
  bool IsExpandingOrCollapsing() const { return changing; }

 private:
  struct Slot {
    Ref<Node> placeholder;
    Ref<ExpandableListItem> row;
  };

  void onLateFrame() override;
  void UpdateWindow();
  void AddRow(int index);
  void ReturnRow(Slot& slot);
  void ShowRow(int index);
  void Resize(int index, float height, Action finished);
  void ChangeHeight(int index, float height, Action finished);
  void ScrollToMiddle(int index, float height);

  Ref<ScrollView> listScrollRect;
  Ref<Node> listContainer, poolContainer;
  std::vector<Slot> listItemPlaceholders;
  std::vector<Ref<ExpandableListItem>> listItemPool;
  int expandedItemIndex = -1;
  bool changing = false;
};

}  // namespace tessara
