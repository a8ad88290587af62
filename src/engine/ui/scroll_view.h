#pragma once

#include "engine/scene/canvas.h"

namespace tessara {

// Drags its content, a child of its node, with inertia, and keeps it covering the node. Content smaller than the view
// rests at the top or the left.
class ScrollView : public PointerHandler {
 public:
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  Vec2 velocity;  // canvas units a second
  Signal<Vec2> onScrolled;
  Signal<> onDragStarted;
  Signal<> onDragEnded;

  // x: 0 at the left end, 1 at the right. y: 0 at the bottom, 1 at the top.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 place);
  // Brings a descendant of the content as near to the middle as the ends allow.
  void centreOn(const Node& item);
  void stopMovement() { velocity = {}; }
  bool dragging() const { return dragging_; }

  bool wantsDrags() const override { return true; }
  void onDragBegin(Vec2 place) override;
  void onDrag(Vec2 place, Vec2 delta) override;
  void onDragEnd(Vec2 place) override;

 private:
  void onLateFrame() override;
  // How far the content may still move: min is at most zero and max at least zero while it covers the view.
  Rect freedom() const;
  void moveBy(Vec2 offset);

  Vec2 draggedThisFrame_;
  bool dragging_ = false;
};

}  // namespace tessara
