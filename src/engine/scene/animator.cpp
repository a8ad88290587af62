/*
 * Plays one named clip at a time: replay kills the running clip, builds a fresh sequence from the
 * state's fill function and, where a next state is named, chains into it on completion.
 */
#include "engine/scene/animator.h"

#include <stdexcept>

namespace tessara {

void Animator::define(std::string state, std::function<void(Tween)> fill, std::string next) {
  states_[std::move(state)] = {std::move(fill), std::move(next)};
}

Action Animator::event(std::string name) {
  return [this, name] { onEvent(name); };
}

void Animator::play(const std::string& state) {
  if (state != current_) replay(state);
}

void Animator::replay(std::string state) {
  const auto found = states_.find(state);
  if (found == states_.end()) throw std::logic_error("\"" + node().name + "\" has no animation \"" + state + "\"");
  if (!enabled() || !activeInHierarchy()) return;
  clip_.kill();
  current_ = std::move(state);
  clip_ = tween::sequence(this);
  if (const std::string next = found->second.next; !next.empty())
    clip_.onComplete(this, [this, next] { replay(next); });
  found->second.fill(clip_);
}

void Animator::onEnable() {
  // A state that another component's callback started earlier in the same activation is kept.
  // After onDisable has cleared the name, the default plays again.
  if (current_.empty() && !defaultState.empty()) replay(defaultState);
}

void Animator::onDisable() {
  clip_.kill();
  current_.clear();
}

}  // namespace tessara
