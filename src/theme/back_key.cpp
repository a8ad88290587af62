/*
 * Lets one press of the back key act on one button only, though several BackKey components may see
 * it in the same frame.
 */
#include "theme/back_key.h"

#include <cstdint>
#include <utility>

#include "engine/base/statics.h"
#include "engine/scene/game_time.h"
#include "engine/scene/input.h"

namespace tessara::theme {
namespace {
std::int64_t backKeyTakenIn = -1;
const ResetAtLaunch statics{backKeyTakenIn};

bool reachable(Button& button) {
  return button.interactable() && hitTest(button.node().screenRect().centre()) == &button;
}
}  // namespace

bool takeBackKey() {
  // In frame 120 the first caller swaps -1 for 120 and gets true; the second finds 120 and gets
  // false.
  return input().backPressed() && std::exchange(backKeyTakenIn, gameTime().frame) != gameTime().frame;
}

void BackKey::onFrame() {
  if (!input().backPressed() || input().touchCount() > 0 || (onlyWhen && !onlyWhen())) return;
  Button& button = node().require<Button>();
  // Reachability is tested first, so a covered button does not use up the press.
  if (reachable(button) && takeBackKey()) button.onClick();
}

Button& pressOnBackKey(Button& button, bool (*onlyWhen)()) {
  button.node().getOrAdd<BackKey>().onlyWhen = onlyWhen;
  return button;
}

}  // namespace tessara::theme
