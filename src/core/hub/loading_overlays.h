#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// Covers the screen while one scene replaces all others. A request during a transition is dropped.
class LoadingOverlay : public Component {
 public:
  bool LoadingActive() const { return loadingActive; }
  // Back to idle: hidden, and free for the next request.
  void OnInitialise();

 protected:
  // False when a transition is already running.
  bool Begin();
  // Loads, lets the new scene settle under the cover, and then uncovers it.
  Routine Load(std::string sceneName);
  virtual void Uncover() = 0;
  static void ResumeRoomPlay();

 private:
  bool loadingActive = false;
};

// Two curtains, for moves into a room.
class UILoadingHandler1 : public LoadingOverlay {
 public:
  Ref<Node> curtain1RectTransfrom, curtain2RectTransfrom;
  float tweenTime = 0.3f, centerPositonX = 50;

  void LoadScene(const std::string& sceneName);
  void OnExitAnimation();

 private:
  void Uncover() override { OnExitAnimation(); }
};

// A progress bar, for moves to "Menu" and "Game".
class UILoadingHandler2 : public LoadingOverlay {
 public:
  Ref<Slider> loadingSlider;
  float tweenTime1 = 0.35f, tweenTime2 = 0.4f;

  void LoadScene(const std::string& sceneName);
  void OnExitAnimation() { OnInitialise(); }

 private:
  void Uncover() override;
  void FillTo(float value, float duration, Action then);
};

// The bar of the scene "Loading", which the older loaders drive.
class Loading : public Component {
 public:
  static inline Ref<Loading> instance;
  Ref<Slider> loadingSlider;

  // Each call moves it on by a twentieth, whatever the real progress.
  void UpdateLoading(float progress);
  // Brings up this scene, and loads "Game" behind it.
  static Routine LoadGame();

 private:
  void onCreate() override;
};

}  // namespace tessara
