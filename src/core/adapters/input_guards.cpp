#include "core/adapters/input_guards.h"

#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"

namespace tessara {

namespace {
std::int64_t backKeyTakenIn = -1;
const ResetAtLaunch statics{backKeyTakenIn};
}  // namespace

bool multiTouching() { return input().touchCount() >= 2; }

bool takeBackKey() {
  return input().backPressed() && std::exchange(backKeyTakenIn, gameTime().frame) != gameTime().frame;
}

void AndroidBackButtonNoCondition::onFrame() {
  if (input().backPressed() && input().touchCount() == 0 && Allowed()) node().require<Button>().onClick();
}

void MultitouchDisable::Click() {
  if (auto* bounce = node().get<UITweenScaleOut>(); bounce && input().touchCount() == 1) bounce->OnInteraction();
}

}  // namespace tessara
