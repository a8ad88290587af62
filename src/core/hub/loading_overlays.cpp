/*
 * Covers the screen, swaps the scene beneath and uncovers it again. A LoadScene claims the overlay
 * through Begin, animates the cover in and only then starts Load, which hands over to the
 * overlay's own Uncover; OnInitialise ends the run and frees the overlay for the next one. Loading
 * is a separate bar, moved once a frame while LoadGame waits for "Game".
 */
#include "core/hub/loading_overlays.h"

#include "analytics/analytics_handler.h"
#include "core/framework/persistent.h"
#include "engine/prelude.h"

namespace tessara {

void LoadingOverlay::OnInitialise() {
  ResumeRoomPlay();
  loadingActive = false;
  setActive(false);
}

bool LoadingOverlay::Begin() {
  // Tests and claims in one step, so a second request leaves the running one untouched.
  if (std::exchange(loadingActive, true)) return false;
  setActive(true);
  return true;
}

Routine LoadingOverlay::Load(std::string sceneName) {
  const SceneLoad loading = scenes().loadAsync(sceneName);
  co_await until([&] { return loading.done(); });
  // A failed load skips the uncovering and goes straight to idle, or the cover would stay up.
  if (loading.failed()) co_return OnInitialise();
  co_await seconds(1);
  Uncover();
}

// Each curtain's pivot is its inner edge, so at half the canvas's width it is just out of sight.
void UILoadingHandler1::LoadScene(const std::string& sceneName) {
  analytics().SetRoomActive(false);
  if (!Begin()) return;
  const float open = node().rectSize().x / 2;
  curtain1RectTransfrom->position.x = -open;
  curtain2RectTransfrom->position.x = open;
  // The curtains stop at 50 and -50, past the middle, so they overlap by 100 and leave no gap.
  tween::moveX(*curtain1RectTransfrom, centerPositonX, tweenTime).ease(Ease::OutSine);
  tween::moveX(*curtain2RectTransfrom, -centerPositonX, tweenTime)
      .ease(Ease::OutSine)
      .onComplete(this, [this, sceneName] { start(Load(sceneName)); });
}

void UILoadingHandler1::OnExitAnimation() {
  const float open = node().rectSize().x / 2;
  tween::moveX(*curtain1RectTransfrom, -open, tweenTime);
  tween::moveX(*curtain2RectTransfrom, open, tweenTime).onComplete(this, [this] { OnInitialise(); });
}

void UILoadingHandler2::LoadScene(const std::string& sceneName) {
  ResumeRoomPlay();
  if (!Begin()) return;
  loadingSlider->setValue(0);
  FillTo(0.3f, tweenTime1, [this, sceneName] { start(Load(sceneName)); });
}

void UILoadingHandler2::Uncover() {
  FillTo(1, tweenTime2, [this] { OnExitAnimation(); });
}

void UILoadingHandler2::FillTo(float value, float duration, Action then) {
  // Starts from where the bar stands: 0 to 0.3 before the load, then 0.3 to 1.
  tween::value(this, loadingSlider->value(), value, duration, [this](float now) {
    loadingSlider->setValue(now);
  }).onComplete(this, std::move(then));
}

// It outlives scene changes only until the next single load has arrived, or it would cover the game for good.
void Loading::onCreate() {
  if (!becomePersistentInstance(instance, *this)) return;
  scenes().sceneLoaded.add(this, [this](const std::string&, LoadMode mode) {
    if (mode == LoadMode::Single) node().destroy();
  });
}

void Loading::UpdateLoading(float) { loadingSlider->setValue(loadingSlider->value() + 0.05f); }

Routine Loading::LoadGame() {
  scenes().loadAdditive("Loading");
  co_await nextFrame();
  SceneLoad game = scenes().loadAsync("Game");
  game.hold(true);
  while (!game.done()) {
    // The bar may not be up yet, or may be gone again once "Game" has arrived.
    if (instance) instance->UpdateLoading(game.progress());
    if (game.progress() >= 0.9f) game.hold(false);
    co_await nextFrame();
  }
}

}  // namespace tessara
