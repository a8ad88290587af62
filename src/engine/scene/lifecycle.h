#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace tessara {

// The engine's own: gives enabled components their first frame and their frame calls, in the order they were enabled.
class Lifecycle {
 public:
  void enrol(Component& component);
  void runFirstFrames();
  void runFrames();
  void runLateFrames();

  void raisePause(bool paused);
  void raiseFocus(bool focused);
  void raiseQuit();

 private:
  struct Newcomer {
    Ref<Component> component;
    std::int64_t earliestFrame;
  };

  void runPass(bool Component::*wanted, void (Component::*call)());

  std::vector<Newcomer> newcomers_;
  std::vector<Ref<Component>> running_;
  bool inFirstFramePass_ = false;
};

Lifecycle& lifecycle();

// False for what belongs to the game while the game is paused.
bool mayRun(const Node& node);

}  // namespace tessara
