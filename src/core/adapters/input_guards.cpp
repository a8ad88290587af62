#include "core/adapters/input_guards.h"

#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"

namespace tessara {

bool multiTouching() { return input().touchCount() >= 2; }

void AndroidBackButtonNoCondition::onFrame() {
  if (input().backPressed() && input().touchCount() == 0 && Allowed()) node().require<Button>().onClick();
}

void MultitouchDisable::Click() {
  if (auto* bounce = node().get<UITweenScaleOut>(); bounce && input().touchCount() == 1) bounce->OnInteraction();
}

}  // namespace tessara
