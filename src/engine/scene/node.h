#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace tessara {

class Canvas;
class Component;
class Graphic;
class Node;
struct Scene;

// Fills a new, detached node with children and components: a scene, or a template that is copied at run time.
using Builder = std::function<void(Node&)>;

// Places in a parent, for Node::anchor.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

// A named rectangle in a scene's tree, holding components. Later siblings are drawn over earlier ones.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  std::string name;

  // Canvas units, y up. `position` leads from the anchor point in the parent to this node's pivot. `size` is added to
  // the span between the anchors, so it is the plain size unless the node is stretched.
  Vec2 position;
  Vec2 size;
  Vec2 anchorMin = anchor::kCentre;
  Vec2 anchorMax = anchor::kCentre;
  Vec2 pivot = anchor::kCentre;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise

  // These hold for the whole subtree.
  float alpha = 1;
  bool interactable = true;  // false: its buttons do nothing, but still cover what is behind them
  bool blocksInput = true;   // false: touches pass through
  bool clipsChildren = false;

  // Building. Each of the placing calls returns this node.
  Node& addChild(std::string name, Vec2 position = {}, Vec2 size = {});
  // A child that fills this node.
  Node& addFill(std::string name) { return addChild(std::move(name)).stretch(); }
  // Builds a child detached and then attaches it, so its components are created with their fields already set.
  Node& instantiate(std::string name, const Builder& build);
  Node& anchor(Vec2 place);
  Node& at(Vec2 place);
  Node& stretch(float inset = 0);
  Node& hide() { return setActive(false), *this; }
  // On a node that is already live, the component is created and enabled at once.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // Activation is synchronous, and fires only on a change.
  void setActive(bool active);
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return live_; }

  // Takes effect at the end of the frame.
  void destroy();
  void destroyChildren();
  bool markedForDestruction() const;
  // Makes this a root that survives scene loads.
  void makePersistent();
  Scene* scene() const { return scene_; }

  // The tree.
  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // The first descendant of that name, active or not. `find` gives null, and `named` throws, when there is none.
  Node* find(std::string_view name) const;
  Node& named(std::string_view name) const;
  bool isWithin(const Node& ancestor) const;
  void setParent(Node& parent, bool keepWorldPlace = true);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void bringToFront();

  // Components. `get` gives null, and `require` throws, when there is none.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Its canvases and graphics, in the same order. Drawing walks the nodes in every frame, and asking each component
  // what it is would reach into every one of them.
  struct DrawingPart {
    const Canvas* canvas;
    const Graphic* graphic;
  };
  const std::vector<DrawingPart>& drawingParts() const { return drawingParts_; }
  template <class T>
  T* get() const {
    for (const auto& each : components_)
      if (auto* found = dynamic_cast<T*>(each.get())) return found;
    return nullptr;
  }
  template <class T>
  T& require() const {
    return *Ref<T>(get<T>());
  }
  template <class T>
  T& getOrAdd() {
    T* found = get<T>();
    return found ? *found : add<T>();
  }
  template <class T>
  T* getInParents() const {
    T* found = get<T>();
    return found || !parent_ ? found : parent_->getInParents<T>();
  }
  // This node first, then its descendants in tree order, active or not.
  template <class T>
  T* getInChildren() const {
    T* found = get<T>();
    for (auto each = children_.begin(); !found && each != children_.end(); ++each) found = (*each)->getInChildren<T>();
    return found;
  }

  // Geometry. Local space has its origin at the pivot; see Viewport for the canvas, world and screen spaces.
  Vec2 rectSize() const;
  Rect rect() const;
  Transform toParent() const;
  // The same, given the parent's rectSize() and rect(): a walk down the tree need not climb back up it for each node.
  Vec2 rectSizeIn(Vec2 parentSize) const;
  Rect rectOfSize(Vec2 whole) const;  // the rect() of a node of this rectSize()
  Transform toParentIn(Rect parentRect) const;
  Transform toCanvas() const;
  Transform toScreen() const;
  Rect screenRect() const { return toScreen().bounds(rect()); }
  Vec2 localPosition() const;  // the pivot in the parent's local space, whatever the anchors
  void setLocalPosition(Vec2 place);
  Vec2 canvasPosition() const { return toCanvas().origin; }
  void setCanvasPosition(Vec2 place);
  Vec2 worldPosition() const;
  void setWorldPosition(Vec2 place);
  Vec2 screenPosition() const { return toScreen().origin; }
  // The `position` that would put this node at a place in the world.
  Vec2 positionForWorld(Vec2 place) const;
  void setScale(float uniform) { scale = {uniform, uniform}; }
  float alphaInHierarchy() const;
  bool interactableInHierarchy() const;

 private:
  friend class Scenes;
  friend class Component;

  Component& adopt(std::unique_ptr<Component> component);
  void removeComponent(const Component& component);
  Node& attach(std::unique_ptr<Node> child);
  std::unique_ptr<Node> detach();
  void refresh();
  void propagate(std::vector<Ref<Component>>& changed);
  void destroyNow();
  void takePlace(const Transform& inParent, Vec2 wantedSize);
  void collect(std::vector<Ref<Component>>& found) const;

  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<DrawingPart> drawingParts_;
  bool active_ = true;
  bool live_ = false;
  bool building_ = false;  // held back from going live: while it is built, and while it is destroyed
  bool doomed_ = false;
};

}  // namespace tessara
