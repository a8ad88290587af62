#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/base/statics.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace tessara {

class Canvas;
class Graphic;
class PointerHandler;

// Behaviour on a node. A component that throws loses that one callback; the frame goes on.
class Component : public Object {
 public:
  ~Component() override;

  Node& node() const { return *node_; }
  // Shorthands for the node's activation.
  void setActive(bool active) { node_->setActive(active); }
  bool activeSelf() const { return node_->activeSelf(); }
  bool activeInHierarchy() const { return node_->activeInHierarchy(); }

  // Fires enable and disable and gates the frame calls, but stops no routine.
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  bool activeAndEnabled() const { return running_; }
  // Removes this component alone, at the end of the frame.
  void destroyComponent();

  // A routine runs up to its first wait at once. It does not start on an inactive node, and stops with deactivation.
  RoutineHandle start(Routine routine);
  // Stops the routine in `slot`, and starts this one in its place.
  void restart(RoutineHandle& slot, Routine routine);
  void stopAllRoutines();

  // Delayed calls, in game time. They run on through deactivation, and die with the component.
  void after(double delay, Action call) { invoke("", delay, std::move(call)); }
  void invoke(std::string name, double delay, Action call);
  void invokeRepeating(std::string name, double delay, double period, Action call);
  void cancelInvoke(std::string_view name);
  void cancelAllInvokes();
  bool isInvoking(std::string_view name) const;

  // Drawing and hit tests ask these of every component in every frame, where a dynamic_cast would be too slow.
  virtual const Canvas* asCanvas() const { return nullptr; }
  virtual const Graphic* asGraphic() const { return nullptr; }
  virtual PointerHandler* asPointerHandler() { return nullptr; }

 protected:
  virtual void onCreate() {}  // once, when the node is first attached and active
  virtual void onEnable() {}
  virtual void onFirstFrame() {}
  virtual void onFrame() { wantsFrames_ = false; }  // not overridden: the engine stops calling
  virtual void onLateFrame() { wantsLateFrames_ = false; }
  virtual void onDisable() {}
  virtual void onDestroy() {}  // only after onCreate
  virtual void onPause(bool /*paused*/) {}
  virtual void onFocus(bool /*focused*/) {}
  virtual void onQuit() {}

 private:
  friend class Node;
  friend class Scenes;
  friend class Scheduler;
  friend class Lifecycle;

  void synchronise();
  void shutDown();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool finished_ = false;
  bool listed_ = false;
  bool hasRoutines_ = false;
  bool wantsFrames_ = true;
  bool wantsLateFrames_ = true;
};

}  // namespace tessara
