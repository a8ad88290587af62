/*
 * Decides which components get their first frame, frame and late frame calls. A component enrols
 * as a newcomer, or straight into running_ if it has started before; runFirstFrames moves across
 * those that are due, and runLateFrames drops those with no more calls to get. listed_ keeps a
 * component from being entered twice, so whatever drops a living one must clear it. Pause, focus
 * and quit go by a walk of the tree instead, and so reach disabled components on active nodes too.
 */
#include "engine/scene/lifecycle.h"

#include "engine/engine.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"

namespace tessara {
namespace {

void collectActive(const Node& node, std::vector<Ref<Component>>& found) {
  if (!node.activeInHierarchy()) return;
  for (const auto& component : node.components()) found.push_back(component.get());
  for (const auto& child : node.children()) collectActive(*child, found);
}

template <class Call>
void tellActiveComponents(Call call) {
  // Gathered before the first call, as a callback may change the tree; each entry is checked again
  // at its turn.
  std::vector<Ref<Component>> components;
  for (const Node* root : scenes().roots()) collectActive(*root, components);
  for (const auto& component : components)
    if (component && component->activeInHierarchy()) guarded([&] { call(*component); });
}

}  // namespace

bool mayRun(const Node& node) { return !engine().paused() || (node.scene() && node.scene()->runsWhilePaused); }

void Lifecycle::enrol(Component& component) {
  if (component.listed_) return;
  component.listed_ = true;
  if (component.started_)
    running_.push_back(component);
  else
    newcomers_.push_back({component, gameTime().frame + inFirstFramePass_});
}

void Lifecycle::runFirstFrames() {
  inFirstFramePass_ = true;
  // The list is emptied first, so that callbacks and postponed newcomers add to a fresh one and
  // not to the one being walked.
  for (const Newcomer& newcomer : std::exchange(newcomers_, {})) {
    Component* component = newcomer.component.get();
    if (!component) continue;
    if (!component->running_ || component->doomed_ || component->node().markedForDestruction()) {
      component->listed_ = false;
    } else if (newcomer.earliestFrame > gameTime().frame || !mayRun(component->node())) {
      newcomers_.push_back(newcomer);
    } else {
      // Set and listed before the callback, so that a component whose onFirstFrame throws still
      // gets its frame calls.
      component->started_ = true;
      running_.push_back(component);
      guarded([&] { component->onFirstFrame(); });
    }
  }
  inFirstFramePass_ = false;
}

void Lifecycle::runPass(bool Component::*wanted, void (Component::*call)()) {
  // Callbacks may append to running_, hence the index instead of an iterator; the count taken at
  // the start leaves additions to the next pass.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Component* component = running_[i].get();
    if (component && component->running_ && component->*wanted && mayRun(component->node()))
      guarded([&] { (component->*call)(); });
  }
}

void Lifecycle::runFrames() { runPass(&Component::wantsFrames_, &Component::onFrame); }

void Lifecycle::runLateFrames() {
  runPass(&Component::wantsLateFrames_, &Component::onLateFrame);
  std::erase_if(running_, [](const Ref<Component>& each) {
    Component* component = each.get();
    if (!component) return true;
    // Paused components stay listed, as mayRun is not asked here. A dropped one joins at the end
    // when it is enabled again.
    component->listed_ = component->running_ && (component->wantsFrames_ || component->wantsLateFrames_);
    return !component->listed_;
  });
}

void Lifecycle::raisePause(bool paused) {
  tellActiveComponents([&](Component& component) { component.onPause(paused); });
}

void Lifecycle::raiseFocus(bool focused) {
  tellActiveComponents([&](Component& component) { component.onFocus(focused); });
}

void Lifecycle::raiseQuit() {
  tellActiveComponents([](Component& component) { component.onQuit(); });
}

}  // namespace tessara
