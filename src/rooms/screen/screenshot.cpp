/*
 * Captures the whole screen to a PNG when P is pressed, and takes the photograph marker off a
 * furniture object once that is unlocked. A marked node without a SceneObject keeps its marker.
 */
#include "rooms/screen/screenshot.h"

#include "core/framework/persistent.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/media/renderer.h"
#include "engine/prelude.h"
#include "rewards/events/event_reward_system.h"
#include "rooms/furniture/scene_object.h"

namespace tessara {

void ToHideForScreenshot::onFirstFrame() { myObj = node().get<SceneObject>(); }

void ToHideForScreenshot::onFrame() {
  if (myObj && myObj->Unlocked()) destroyComponent();
}

void ScreenshotNow::onCreate() { becomePersistentInstance(inst, *this); }

void ScreenshotNow::onFrame() {
  if (input().keyPressed("P")) CallTakeScreenShot_func();
}

Routine ScreenshotNow::Capture() {
  // Waits until the frame is fully drawn, so that the capture is not of a half-finished picture.
  co_await endOfFrame();
  if (!writeFile(engine().dataFolder() / "screenshot_no_0.png", captureScreen().toPng()))
    logWarning("The screen capture could not be written");
  const auto& event = EventRewardSystem::instance;
  // Runs whether or not the file was written, so a failed capture still leaves the event's canvas
  // enabled.
  if (Canvas* canvas = event ? event->node().get<Canvas>() : nullptr) canvas->setEnabled(true);
}

}  // namespace tessara
