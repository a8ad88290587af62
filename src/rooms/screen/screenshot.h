#pragma once

#include "engine/fwd.h"

namespace tessara {

class SceneObject;

// Marks a node that is left out of the player's photographs. On a furniture object it lasts until that is bought.
class ToHideForScreenshot : public Component {
  void onFirstFrame() override;
  void onFrame() override;

  Ref<SceneObject> myObj;
};

// A developer's capture of the whole screen to a file. It lives for the whole run.
class ScreenshotNow : public Component {
 public:
  static inline Ref<ScreenshotNow> inst;

  void CallTakeScreenShot_func() { start(Capture()); }

 private:
  void onCreate() override;
  void onFrame() override;
  Routine Capture();
};

}  // namespace tessara
