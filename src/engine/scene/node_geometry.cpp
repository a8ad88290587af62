/*
 * Works out where nodes lie from their anchors, size, pivot, scale and rotation, afresh on each
 * call. Sizes come down from the root, which takes the canvas size once it belongs to a scene.
 * Transforms are multiplied up the parent chain to the canvas, and the viewport leads on from
 * there to the screen or the world. The position setters go the same way backwards, through the
 * parent's inverse, and store the result in `position`.
 */
#include "engine/scene/node.h"
#include "engine/scene/viewport.h"

namespace tessara {
namespace {

// The pivot chooses the point between the anchors. With anchors 0 and 1, pivot 0.25 and a parent
// from -100 to 100, that is -100 + 200 * 0.25 = -50.
Vec2 anchorPoint(const Node& node, Rect parentRect) {
  return parentRect.min + parentRect.size() * (node.anchorMin + (node.anchorMax - node.anchorMin) * node.pivot);
}

Rect parentRectOf(const Node& node) { return node.parent() ? node.parent()->rect() : Rect{}; }

}  // namespace

Node& Node::anchor(Vec2 place) {
  anchorMin = anchorMax = place;
  return *this;
}

Node& Node::at(Vec2 place) {
  position = place;
  return *this;
}

Node& Node::stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  position = {};
  // An inset of 10 in a parent 200 wide gives size -20, so a width of 180. The gaps are 10 on both
  // sides when the pivot is centred.
  size = {-2 * inset, -2 * inset};
  return *this;
}

Vec2 Node::rectSize() const {
  if (!parent_) return scene_ ? viewport().canvasSize() : size;
  // Equal anchors make the parent's size irrelevant, which saves the climb.
  return anchorMin == anchorMax ? size : rectSizeIn(parent_->rectSize());
}

Vec2 Node::rectSizeIn(Vec2 parentSize) const {
  if (!parent_) return rectSize();
  return anchorMin == anchorMax ? size : size + parentSize * (anchorMax - anchorMin);
}

Rect Node::rect() const { return rectOfSize(rectSize()); }

Rect Node::rectOfSize(Vec2 whole) const { return {-whole * pivot, whole - whole * pivot}; }

Vec2 Node::localPosition() const { return anchorPoint(*this, parentRectOf(*this)) + position; }

void Node::setLocalPosition(Vec2 place) { position = place - anchorPoint(*this, parentRectOf(*this)); }

Transform Node::toParent() const { return toParentIn(parentRectOf(*this)); }

Transform Node::toParentIn(Rect parentRect) const {
  const Vec2 place = anchorPoint(*this, parentRect) + position;
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, place};
  const float cosine = std::cos(radians(rotation)), sine = std::sin(radians(rotation));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, place};
}

Transform Node::toCanvas() const { return parent_ ? parent_->toCanvas() * toParent() : toParent(); }

Transform Node::toScreen() const { return viewport().canvasToScreen() * toCanvas(); }

void Node::setCanvasPosition(Vec2 place) { setLocalPosition(parent_ ? parent_->toCanvas().inverse()(place) : place); }

Vec2 Node::worldPosition() const { return viewport().canvasToWorld(canvasPosition()); }

void Node::setWorldPosition(Vec2 place) { position = positionForWorld(place); }

Vec2 Node::positionForWorld(Vec2 place) const {
  const Vec2 onCanvas = viewport().worldToCanvas(place);
  return (parent_ ? parent_->toCanvas().inverse()(onCanvas) : onCanvas) - anchorPoint(*this, parentRectOf(*this));
}

void Node::takePlace(const Transform& inParent, Vec2 wantedSize) {
  // Corrects `size` by the difference, which also holds for a stretched node: at size -20 and
  // width 180, a wanted 150 gives size -50.
  size += wantedSize - rectSize();
  setLocalPosition(inParent.origin);
  const float mirror = inParent.determinant() < 0 ? -1 : 1;
  // A mirrored transform is expressed as a negative x scale, so the y axis alone still tells the
  // rotation.
  scale = {inParent.xAxis.length() * mirror, inParent.yAxis.length()};
  if (scale.y != 0) rotation = std::atan2(-inParent.yAxis.x, inParent.yAxis.y) / radians(1);
}

}  // namespace tessara
