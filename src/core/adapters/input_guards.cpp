/*
 * Uses the number of fingers on the screen to tell a plain tap from a multi-touch.
 */
#include "core/adapters/input_guards.h"

#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"

namespace tessara {

bool multiTouching() { return input().touchCount() >= 2; }

void MultitouchDisable::Click() {
  if (auto* bounce = node().get<UITweenScaleOut>(); bounce && input().touchCount() == 1) bounce->OnInteraction();
}

}  // namespace tessara
