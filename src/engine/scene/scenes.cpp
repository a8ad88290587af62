/*
 * Queues loads, unloads and destruction, and carries them out in applyChanges. Marked nodes and
 * components go first, then unloaded scenes, then the requests are tried in turn, and last goes
 * whatever was marked meanwhile. A new scene is built apart from the loaded ones and joins them
 * once its builder has succeeded. The system and persistent scenes are kept outside loaded_, so a
 * single load leaves them in place.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"

namespace tessara {
namespace {

// An inactive or marked node hides its whole subtree. True ends the walk at every level above.
bool visitActive(Node& node, const std::function<bool(Node&)>& stopAt) {
  if (!node.activeInHierarchy() || node.markedForDestruction()) return false;
  if (stopAt(node)) return true;
  for (const auto& child : node.children())
    if (visitActive(*child, stopAt)) return true;
  return false;
}

}  // namespace

Scenes::Scenes(SceneTable table) : table_(std::move(table)) {
  system_.name = "System";
  system_.runsWhilePaused = true;
  persistent_.name = "Persistent";
  for (Scene* scene : {&system_, &persistent_}) {
    scene->root = std::make_unique<Node>(scene->name);
    scene->root->scene_ = scene;
    scene->root->refresh();
  }
}

Scenes::~Scenes() = default;

SceneLoad Scenes::load(std::string name, LoadMode mode) {
  // The returned SceneLoad shares its state with the queued one, so the caller can follow the
  // request after it has left the queue.
  return requests_.emplace_back(Request{std::move(name), mode, {}, 0}).load;
}

SceneLoad Scenes::loadAsync(std::string name, LoadMode mode) {
  return requests_.emplace_back(Request{std::move(name), mode, {}, 1}).load;
}

void Scenes::unload(std::string_view name) { unload(named(name)); }

void Scenes::unload(const Scene* scene) {
  if (scene) unloads_.push_back(scene);
}

bool Scenes::isLoading(std::string_view name) const {
  return std::any_of(requests_.begin(), requests_.end(), [&](const Request& each) { return each.name == name; });
}

std::vector<std::string> Scenes::names() const {
  std::vector<std::string> found;
  for (const auto& scene : loaded_) found.push_back(scene->name);
  return found;
}

std::string Scenes::activeName() const { return loaded_.empty() ? "" : loaded_.front()->name; }

// Additive loads are added at the back, so the front one stays active until it is unloaded or
// replaced.
Node& Scenes::activeRoot() const { return loaded_.empty() ? persistentRoot() : *loaded_.front()->root; }

std::vector<Ref<Node>> Scenes::persistentRoots() const {
  std::vector<Ref<Node>> found;
  for (const auto& each : persistentRoot().children()) found.push_back(each.get());
  return found;
}

std::vector<Node*> Scenes::roots() const {
  std::vector<Node*> found;
  for (const auto& scene : loaded_) found.push_back(scene->root.get());
  found.push_back(persistent_.root.get());
  found.push_back(system_.root.get());
  return found;
}

void Scenes::visit(const std::function<bool(Node&)>& stopAt) const {
  for (Node* root : roots())
    if (visitActive(*root, stopAt)) return;
}

Node* Scenes::findNode(std::string_view name) const {
  Node* found = nullptr;
  visit([&](Node& node) { return node.name == name && (found = &node); });
  return found;
}

Builder Scenes::builderOf(const std::string& name) const {
  // A fixed scene wins over one from data with the same name.
  if (const auto found = table_.fixed.find(name); found != table_.fixed.end()) return found->second;
  return table_.fromData ? table_.fromData(name) : nullptr;
}

Scene* Scenes::named(std::string_view name) const {
  for (const auto& scene : loaded_)
    if (scene->name == name) return scene.get();
  return nullptr;
}

bool Scenes::applyChanges(bool paused) {
  destroyMarked();
  if (paused) return false;
  // The count is tested anew for each scene: when both of two loaded scenes are to be unloaded,
  // the first goes and the second stays.
  for (const auto& scene : std::exchange(unloads_, {}))
    if (scene && count() > 1) destroy(*scene);

  // What is requested from here on, as during a scene's creation, waits for the next frame's end.
  bool created = false;
  // Steps over the requests that must wait. If the first of three is held, the second is created
  // and erased at index 1, and the third is then found there too.
  std::size_t index = 0;
  for (std::size_t left = requests_.size(); left > 0; --left) {
    Request& waiting = requests_[index];
    waiting.load.state_->ready = true;
    // With framesToWait at 1, the first pass sees 1 and skips the request, and the next sees 0 and
    // creates it unless it is held.
    if (waiting.framesToWait-- > 0 || waiting.load.state_->held) {
      ++index;
      continue;
    }
    // Taken off the queue before it is created, since a builder may queue further loads. isLoading
    // no longer counts this request by then.
    const Request request = std::move(waiting);
    requests_.erase(requests_.begin() + index);
    request.load.state_->failed = !create(request);
    request.load.state_->done = true;
    created |= !request.load.failed();
  }
  destroyMarked();
  return created;
}

bool Scenes::create(const Request& request) {
  const Builder build = builderOf(request.name);
  if (!build) {
    logError("Scene \"{}\" cannot be loaded", request.name);
    return false;
  }
  auto made = std::make_unique<Scene>();
  Scene& scene = *made;
  scene.name = request.name;
  scene.root = std::make_unique<Node>(request.name);
  scene.root->scene_ = &scene;
  // Keeps the nodes from going live until the whole scene is built.
  scene.root->building_ = true;
  try {
    build(*scene.root);
  } catch (const std::exception& error) {
    reportError("Scene \"" + request.name + "\": " + error.what());
    return false;
  }
  while (request.mode == LoadMode::Single && !loaded_.empty()) destroy(*loaded_.back());
  // Listed before it goes live, so that code run by refresh() already finds the scene loaded.
  loaded_.push_back(std::move(made));
  request.load.state_->scene = scene;
  scene.root->building_ = false;
  scene.root->refresh();
  sceneLoaded(request.name, request.mode);
  return true;
}

void Scenes::destroy(const Scene& scene) {
  // The scene is still listed while its nodes are destroyed. The erase then frees it, so `scene`
  // must not be used afterwards.
  scene.root->destroyNow();
  std::erase_if(loaded_, [&](const auto& each) { return each.get() == &scene; });
}

void Scenes::destroyMarked() {
  // Destroying things can mark more, so this repeats until both lists stay empty. Each list is
  // swapped out first, which lets new marks be added during the loop.
  while (!markedNodes_.empty() || !markedComponents_.empty()) {
    for (const auto& component : std::exchange(markedComponents_, {})) {
      if (!component) continue;
      Component* doomed = component.get();
      doomed->shutDown();
      doomed->node().removeComponent(*doomed);
    }
    for (const auto& node : std::exchange(markedNodes_, {})) {
      if (!node) continue;
      node->destroyNow();
      // detach() gives up ownership, and dropping its result frees the node. A scene's root has no
      // parent and stays with its scene.
      if (node->parent()) node->detach();
    }
  }
}

void Scenes::destroyAll() {
  while (!loaded_.empty()) destroy(*loaded_.back());
  // These two roots are emptied last but not freed, as persistentRoot() and systemRoot()
  // dereference them.
  persistent_.root->destroyNow();
  system_.root->destroyNow();
}

}  // namespace tessara
