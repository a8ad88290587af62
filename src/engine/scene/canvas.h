#pragma once

#include "engine/scene/component.h"

namespace tessara {

class DrawList;
struct PaintState;

// Gives its subtree a place in the order of drawing and of hit tests; ties go to the later load. Nodes under no canvas
// have order 0. A disabled canvas neither draws nor takes input, and its nodes stay active.
class Canvas : public Component {
 public:
  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}
  int sortOrder;
  const Canvas* asCanvas() const final { return this; }
};

// Something drawn in its node's rectangle. Drawing never takes input: see PointerHandler.
class Graphic : public Component {
 public:
  Color color;
  virtual void paint(DrawList& list, const PaintState& state) const = 0;
  const Graphic* asGraphic() const final { return this; }
};

// Makes its node's rectangle take touches. As it stands it only keeps them from what lies behind.
class PointerHandler : public Component {
 public:
  virtual bool hits(Vec2 localPlace) const { return node().rect().contains(localPlace); }
  // Places are screen pixels. A release goes to the handler that was pressed.
  virtual void onPointerDown(Vec2 /*place*/) {}
  virtual void onPointerUp(Vec2 /*place*/) {}
  // Released over the same handler, unless an ancestor took the touch as a drag.
  virtual void onPointerClick() {}
  // A touch that moves goes to the nearest handler, from the pressed one upwards, that wants drags.
  virtual bool wantsDrags() const { return false; }
  virtual void onDragBegin(Vec2 /*place*/) {}
  virtual void onDrag(Vec2 /*place*/, Vec2 /*delta*/) {}
  virtual void onDragEnd(Vec2 /*place*/) {}
  PointerHandler* asPointerHandler() final { return this; }
};
using Blocker = PointerHandler;

// An active node as it stands on the screen.
struct PlacedNode {
  Node* node;
  Transform toScreen;
  Rect clip;
  float alpha;
  int sortOrder;
  bool blocksInput;
};

// Every active node outside disabled canvases, from back to front.
std::vector<PlacedNode> placeNodes();
void paintScenes(DrawList& list);
// The handler that a touch at this screen place would reach, or null.
PointerHandler* hitTest(Vec2 place);
PointerHandler* hitTest(const std::vector<PlacedNode>& placed, Vec2 place);

}  // namespace tessara
