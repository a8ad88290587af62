/*
 * Switches between full screens, each animated by its own show or hide settings, and records the
 * ids of those left behind. On creation the manager prepares all the screens, hides them at once
 * and shows the home screen. A switch hides the current screen, signals the change, shows the
 * target and only then signals that it is showing.
 */
#include "core/framework/screen_obj.h"

namespace tessara {

void ScreenObj::SetVisibility(bool visible) {
  node().alpha = visible ? 1 : 0;
  node().interactable = node().blocksInput = visible;
}

void ScreenObj::Transition(const TransitionInfo& info, bool back, bool immediate, bool showing) {
  // An animated screen must be visible while it leaves, so hiding it waits for the end of the
  // animation.
  SetVisibility(showing || info.animate);
  if (info.animate) {
    const float duration = immediate ? 0 : info.animationDuration;
    // Forward, new screens come in from the right and old ones leave to the left.
    const float away = node().rectSize().x * (showing != back ? 1 : -1);
    // For a width of 1080, going forward moves the new screen from 1080 to 0 and the old one from
    // 0 to -1080. Going back swaps the signs.
    UIAnimation& animation = info.animationType == TransitionInfo::Type::Fade
                                 ? UIAnimation::Alpha(node(), !showing, showing, duration)
                                 : UIAnimation::PositionX(node(), showing ? away : 0, showing ? 0 : away, duration);
    animation.PlayNow(info.animationStyle, info.animationCurve);
    if (!showing) animation.OnAnimationFinished = {this, [this](Node&) { SetVisibility(false); }};
    if (!showing && immediate) SetVisibility(false);
  }
  // Sent when the transition starts, not when its animation ends.
  info.onTransition();
}

void ScreenObjManager::onCreate() {
  SetInstance();
  for (const auto& screen : screens) {
    screen->Initialize();
    screen->setActive(true);
    screen->Hide(false, true);
  }
  Show(homeScreenId, false, true);
}

Ref<ScreenObj> ScreenObjManager::GetScreenById(const std::string& id) const {
  for (const auto& screen : screens)
    if (screen->id == id) return screen;
  logError("[ScreenTransitionController] No Screen exists with the id {}", id);
  return nullptr;
}

void ScreenObjManager::Show(const std::string& screenId) {
  if (screenId != CurrentScreenId()) Show(screenId, false, false);
}

void ScreenObjManager::Show(const std::string& screenId, bool back, bool immediate) {
  const Ref<ScreenObj> target = GetScreenById(screenId);
  if (!target) return logError("[ScreenController] Could not find screen with the given screenId: {}", screenId);
  if (currentScreen) {
    const std::string from = currentScreen->id;
    currentScreen->Hide(back, immediate);
    // Each id is kept once, and going back adds none: from A to B to C leaves A, B.
    if (!back && from != screenId && std::find(backStack.begin(), backStack.end(), from) == backStack.end())
      backStack.push_back(from);
    // currentScreen is still the old one while these handlers run.
    OnSwitchingScreens(from, screenId);
  }
  target->Show(back, immediate);
  currentScreen = target;
  OnShowingScreen(screenId);
}

void ScreenObjManager::Back(const std::string& scene) {
  if (backStack.empty()) return logWarning("[ScreenController] There is no screen on the back stack to go back to.");
  if (scene.empty()) return;
  Show(scene, true, false);
  // The caller names the target, and one entry is dropped whatever its id. Handlers run by Show
  // may have cleared the stack, hence the second test.
  if (!backStack.empty()) backStack.pop_back();
}

void ScreenObjManager::Home() {
  if (CurrentScreenId() == homeScreenId) return;
  // Shown as a step back, so the screen being left is not recorded.
  Show(homeScreenId, true, false);
  ClearBackStack();
}

}  // namespace tessara
