#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessara {

// One loaded copy of a scene. Its root fills the canvas.
struct Scene : Object {
  std::string name;
  std::unique_ptr<Node> root;
  bool runsWhilePaused = false;
};

// The scenes that can be loaded, by name.
struct SceneTable {
  std::map<std::string, Builder, std::less<>> fixed;
  // Scenes made from data, whose names come and go with bundles. Gives no builder for a name it does not know.
  std::function<Builder(const std::string&)> fromData;
};

enum class LoadMode { Single, Additive };

// Follows a request to load a scene.
class SceneLoad {
 public:
  bool done() const { return state_->done; }
  // Done, but there is no such scene or its builder threw. The loaded scenes are as they were.
  bool failed() const { return state_->failed; }
  float progress() const { return done() ? 1 : state_->ready ? 0.9f : 0; }
  // A held load waits at 0.9.
  void hold(bool held) { state_->held = held; }
  Ref<Scene> scene() const { return state_->scene; }

 private:
  friend class Scenes;
  struct State {
    bool done = false, failed = false, ready = false, held = false;
    Ref<Scene> scene;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The loaded scenes. Loads, unloads and destruction wait for the end of the frame.
class Scenes {
 public:
  explicit Scenes(SceneTable table);
  ~Scenes();

  SceneLoad load(std::string name, LoadMode mode = LoadMode::Single);
  SceneLoad loadAdditive(std::string name) { return load(std::move(name), LoadMode::Additive); }
  // Takes a frame longer, and can be held.
  SceneLoad loadAsync(std::string name, LoadMode mode = LoadMode::Single);
  // Unloading the only scene, or one that is not loaded, is ignored.
  void unload(std::string_view name);
  void unload(const Scene* scene);

  bool canLoad(const std::string& name) const { return builderOf(name) != nullptr; }
  bool isLoaded(std::string_view name) const { return named(name) != nullptr; }
  bool isLoading(std::string_view name) const;
  int count() const { return countOf(loaded_); }
  std::vector<std::string> names() const;
  // The scene that the last single load brought. Templates made without a parent go under its root.
  std::string activeName() const;
  Node& activeRoot() const;
  Signal<const std::string&, LoadMode> sceneLoaded;

  Node& persistentRoot() const { return *persistent_.root; }
  std::vector<Ref<Node>> persistentRoots() const;
  // Holds the stand-ins' sheets: drawn topmost, and all that runs while the game is paused.
  Node& systemRoot() const { return *system_.root; }
  // Every root in the order of finding and drawing: the loaded scenes, the persistent one, the system's.
  std::vector<Node*> roots() const;

  // Finding sees active nodes that are not marked for destruction, in scene order.
  Node* findNode(std::string_view name) const;
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> found;
    visit([&](Node& node) {
      if (T* each = node.get<T>()) found.push_back(each);
      return false;
    });
    return found;
  }
  template <class T>
  T* find() const {
    T* found = nullptr;
    visit([&](Node& node) { return (found = node.get<T>()) != nullptr; });
    return found;
  }

 private:
  friend class Engine;
  friend class Node;
  friend class Component;
  struct Request {
    std::string name;
    LoadMode mode;
    SceneLoad load;
    int framesToWait;
  };

  void visit(const std::function<bool(Node&)>& stopAt) const;
  Builder builderOf(const std::string& name) const;
  Scene* named(std::string_view name) const;
  // True when a scene was created. While the game is paused, loads and unloads wait.
  bool applyChanges(bool paused = false);
  bool create(const Request& request);
  void destroy(const Scene& scene);
  void destroyMarked();
  void destroyAll();

  SceneTable table_;
  Scene system_;
  Scene persistent_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::deque<Request> requests_;
  std::vector<Ref<const Scene>> unloads_;
  std::vector<Ref<Node>> markedNodes_;
  std::vector<Ref<Component>> markedComponents_;
};

Scenes& scenes();

}  // namespace tessara
