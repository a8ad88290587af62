#pragma once

#include <functional>

namespace tessara {

// Run-time statics are registered so that one process can launch the game many times from a clean slate:
//
//   static inline bool dailyLoginDone = false;
//   static inline Signal<> ChangeOrientation;
//   static inline const ResetAtLaunch statics{dailyLoginDone, ChangeOrientation};
//
// Each returns to the value it had when registered. A static Ref needs none of this: it empties by itself.
class ResetAtLaunch {
 public:
  template <class... T>
  explicit ResetAtLaunch(T&... variables) {
    (add([&variables, initial = variables] { variables = initial; }), ...);
  }

  static void resetAll();

 private:
  static void add(std::function<void()> reset);
};

}  // namespace tessara
