/*
 * Turns the enabled flag and the node's live state into create, enable, disable and destroy
 * callbacks, and hands routines and delayed calls to the scheduler. Both setEnabled and the node's
 * refresh lead to synchronise, which compares the wanted state with running_ and fires only on a
 * difference. Once shutDown has set finished_, synchronise does nothing more.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace tessara {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation the flag is only stored; the first synchronise on a live node reads it.
  if (created_) synchronise();
}

// Fires whatever is due. A callback may change the activation again, so each step looks afresh.
void Component::synchronise() {
  if (finished_) return;
  if (node_->live_ && !created_) {
    created_ = true;
    guarded([this] { onCreate(); });
  }
  const bool shouldRun = node_->live_ && enabled_;
  if (shouldRun == running_) return;
  // Changed before the callback, so that a setEnabled(false) inside onEnable sees a running
  // component and fires onDisable.
  running_ = shouldRun;
  if (running_) lifecycle().enrol(*this);
  guarded([this] { running_ ? onEnable() : onDisable(); });
}

void Component::shutDown() {
  if (std::exchange(finished_, true)) return;
  if (std::exchange(running_, false)) guarded([this] { onDisable(); });
  if (created_) guarded([this] { onDestroy(); });
}

void Component::destroyComponent() {
  if (!std::exchange(doomed_, true)) scenes().markedComponents_.push_back(this);
}

RoutineHandle Component::start(Routine routine) {
  if (!node_->live_) return {};
  hasRoutines_ = true;
  return scheduler().start(*this, std::move(routine));
}

void Component::restart(RoutineHandle& slot, Routine routine) {
  slot.stop();
  const RoutineHandle started = start(std::move(routine));
  // Before its first wait, the new routine may have restarted the slot itself.
  if (!slot.running()) slot = started;
}

void Component::stopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) scheduler().stopRoutinesOf(*this);
}

void Component::invoke(std::string name, double delay, Action call) {
  invokeRepeating(std::move(name), delay, 0, std::move(call));
}

void Component::invokeRepeating(std::string name, double delay, double period, Action call) {
  // Read when the call is scheduled, so moving the node to another scene later does not change it.
  // Without a scene it is false.
  const bool runsWhilePaused = node_->scene() && node_->scene()->runsWhilePaused;
  scheduler().schedule({{this, std::move(call)}, std::move(name), delay, period, runsWhilePaused});
}

void Component::cancelInvoke(std::string_view name) { scheduler().cancel(*this, &name); }

void Component::cancelAllInvokes() { scheduler().cancel(*this, nullptr); }

bool Component::isInvoking(std::string_view name) const { return scheduler().isScheduled(*this, name); }

}  // namespace tessara
