#pragma once

#include "engine/scene/component.h"

namespace tessara {

// Places its node's active children by their sizes, late in every frame.
class Layout : public Component {
 public:
  enum class Kind { Row, Column, Grid };

  explicit Layout(Kind kind, float gap = 0) : kind(kind), spacing(gap, gap) {}

  Kind kind;
  Vec2 spacing;
  Vec2 padding;
  Vec2 alignment = anchor::kCentre;  // where the block of children sits in the node
  int columns = 1;                   // of a grid, whose cells have the size of the largest child
  bool fitContent = false;  // resizes the node to its children: a row's width, a column's height, a grid's both

  // Places them now, nested layouts first.
  void rebuild();

 private:
  void onEnable() override { rebuild(); }
  void onLateFrame() override { rebuild(); }
};

}  // namespace tessara
