#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace tessara {

// Named animation states. The builder defines each as a sequence; rules only say which one plays.
//
//   animator.define("open", [&](Tween clip) { clip.append(tween::scale(lid, 1, 0.3f)).call(animator.event("Opened"));
//   });
class Animator : public Component {
 public:
  // Plays each time the animator is enabled, when set.
  std::string defaultState;
  Signal<const std::string&> onEvent;

  // `fill` sets the first pose and adds the steps. `next` plays when the state ends.
  void define(std::string state, std::function<void(Tween clip)> fill, std::string next = "");
  // A step for a clip that raises onEvent.
  Action event(std::string name);

  // Playing the current state does not restart it. Nothing plays while the animator is disabled or inactive.
  void play(const std::string& state);
  void replay(std::string state);
  const std::string& currentState() const { return current_; }
  bool playing() const { return clip_.playing(); }

 private:
  struct State {
    std::function<void(Tween)> fill;
    std::string next;
  };

  void onEnable() override;
  void onDisable() override;

  std::map<std::string, State> states_;
  std::string current_;
  Tween clip_;
};

}  // namespace tessara
