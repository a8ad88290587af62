/*
 * Keeps the registered resets and runs them in the order they were added.
 */
#include "engine/base/statics.h"

#include <vector>

namespace tessara {
namespace {
std::vector<std::function<void()>>& resets() {
  // Made on first use, so that static objects in other files can register during start-up,
  // whatever the order of initialization.
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void ResetAtLaunch::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ResetAtLaunch::resetAll() {
  for (const auto& reset : resets()) reset();
}

}  // namespace tessara
