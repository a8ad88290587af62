/*
 * Keeps the tree, in which a parent owns its children and a node its components. Changes of
 * activity or parent end in refresh, which works out live_ from the top down and then synchronises
 * the components affected. A node is live when it is active, not being built, and under a live
 * parent or, as a root, in a scene. Destruction takes two steps: destroy only marks the node, and
 * destroyNow later runs the last callbacks before the caller frees it.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/scenes.h"

namespace tessara {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node& Node::addChild(std::string childName, Vec2 childPosition, Vec2 childSize) {
  // The new node has no components yet, so going live here fires nothing before its position and
  // size are set.
  Node& added = attach(std::make_unique<Node>(std::move(childName)));
  added.position = childPosition;
  added.size = childSize;
  return added;
}

Node& Node::instantiate(std::string childName, const Builder& build) {
  // It has its parent while it is built, so that it can be measured, but is held back from going live.
  Node& added = addChild(std::move(childName));
  added.building_ = true;
  // addChild may have made it live already. Clearing the flag lets the refresh after the build see
  // a change and tell every component added meanwhile.
  added.live_ = false;
  try {
    build(added);
  } catch (...) {
    // The half-built node stays in the tree until it is freed, but building_ is still set, so it
    // never goes live.
    added.destroy();
    throw;
  }
  added.building_ = false;
  added.refresh();
  return added;
}

Node& Node::attach(std::unique_ptr<Node> child) {
  Node& added = *children_.emplace_back(std::move(child));
  added.parent_ = this;
  added.refresh();
  return added;
}

// Needs a parent. The caller must give the node a new one, and until a refresh live_ and scene_
// keep their old values.
std::unique_ptr<Node> Node::detach() {
  const auto place = parent_->children_.begin() + siblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

Component& Node::adopt(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  if (added.asCanvas() || added.asGraphic()) drawingParts_.push_back({added.asCanvas(), added.asGraphic()});
  added.node_ = this;
  // On a live node onCreate and onEnable run in here, before the caller gets the component back.
  // node_ must be set by then.
  added.synchronise();
  return added;
}

void Node::removeComponent(const Component& component) {
  // Done while the component still exists, as it is asked for its pointers. One that draws nothing
  // has two nulls, which match no entry.
  std::erase_if(drawingParts_, [&](const DrawingPart& each) {
    return each.canvas == component.asCanvas() && each.graphic == component.asGraphic();
  });
  std::erase_if(components_, [&](const auto& each) { return each.get() == &component; });
}

void Node::setActive(bool active) {
  if (std::exchange(active_, active) != active) refresh();
}

// The whole subtree changes before any callback runs, so that each of them sees the new state.
void Node::refresh() {
  std::vector<Ref<Component>> changed;
  propagate(changed);
  for (const auto& component : changed)
    if (component) component->synchronise();
}

void Node::propagate(std::vector<Ref<Component>>& changed) {
  if (parent_) scene_ = parent_->scene_;
  const bool live = active_ && !building_ && (parent_ ? parent_->live_ : scene_ != nullptr);
  if (std::exchange(live_, live) != live) {
    for (const auto& component : components_) {
      // Routines stop before any onDisable runs in this refresh, and those of disabled components
      // stop too.
      if (!live) component->stopAllRoutines();
      changed.push_back(component.get());
    }
  }
  // Goes down even where live_ stayed the same, since a move between two live scenes still changes
  // scene_.
  for (const auto& each : children_) each->propagate(changed);
}

void Node::destroy() {
  if (!std::exchange(doomed_, true)) scenes().markedNodes_.push_back(this);
}

void Node::destroyChildren() {
  for (const auto& each : children_) each->destroy();
}

bool Node::markedForDestruction() const { return doomed_ || (parent_ && parent_->markedForDestruction()); }

void Node::collect(std::vector<Ref<Component>>& found) const {
  for (const auto& component : components_) found.push_back(component.get());
  for (const auto& each : children_) each->collect(found);
}

// The last callbacks run while the whole subtree can still be reached; the caller then frees it.
void Node::destroyNow() {
  doomed_ = true;
  // Forces the subtree out of the live state whatever active_ says, so onDisable runs throughout
  // before the first onDestroy.
  building_ = true;
  refresh();
  std::vector<Ref<Component>> components;
  collect(components);
  for (const auto& component : components)
    if (component) component->shutDown();
}

void Node::makePersistent() { setParent(scenes().persistentRoot(), false); }

Node& Node::child(int index) const { return *tessara::at(children_, index); }

// Depth first: a match deep under the first child comes before a direct second child. Marked nodes
// are skipped with all that is under them.
Node* Node::find(std::string_view wanted) const {
  for (const auto& each : children_) {
    if (each->doomed_) continue;
    if (each->name == wanted) return each.get();
    if (Node* found = each->find(wanted)) return found;
  }
  return nullptr;
}

Node& Node::named(std::string_view wanted) const {
  if (Node* found = find(wanted)) return *found;
  throw std::logic_error("No node \"" + std::string(wanted) + "\" under \"" + name + "\"");
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setParent(Node& parent, bool keepWorldPlace) {
  if (&parent == parent_) return;
  // Roots cannot be moved, and a node placed under itself or a descendant would form a cycle.
  if (!parent_ || parent.isWithin(*this)) throw std::logic_error("\"" + name + "\" cannot go under " + parent.name);
  // Measured before detaching, while the old parent still counts. With plain shifts, local x 5
  // under a parent at 100 becomes 75 under one at 30.
  const Transform wanted = parent.toCanvas().inverse() * toCanvas();
  const Vec2 wantedSize = rectSize();
  parent.children_.push_back(detach());
  parent_ = &parent;
  if (keepWorldPlace && parent.toCanvas().determinant() != 0) takePlace(wanted, wantedSize);
  refresh();
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  int index = 0;
  while (parent_->children_[index].get() != this) ++index;
  return index;
}

void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  Node& parent = *parent_;
  std::unique_ptr<Node> self = detach();
  parent_ = &parent;
  // The index counts without the node itself: of A, B, C, moving A to 1 gives B, A, C.
  // bringToFront passes 3, which is cut to 2, the end. The parent is the same, so no refresh is
  // needed.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.childCount()), std::move(self));
}

void Node::bringToFront() {
  if (parent_) setSiblingIndex(parent_->childCount());
}

// Multiplies up to the root: 0.5 under a parent of 0.5 gives 0.25.
float Node::alphaInHierarchy() const { return parent_ ? alpha * parent_->alphaInHierarchy() : alpha; }

bool Node::interactableInHierarchy() const { return interactable && (!parent_ || parent_->interactableInHierarchy()); }

}  // namespace tessara
