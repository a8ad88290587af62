#pragma once

#include "engine/fwd.h"

namespace tessara {

// Shows a new player the title, and goes on to the menu.
class Intro : public Component {
 public:
  Ref<Node> titleObject;

 private:
  void onFirstFrame() override;
  Routine GoToMenu();
};

// The soft restart: destroys the persistent managers, so that "Intro" makes them anew from the stored state.
class EmptySceneHandler : public Component {
 public:
  Ref<Text> loadingPanelText;

  static void DestroyAllDontDestroyOnLoadObjects();

 private:
  void onCreate() override;
  void onFirstFrame() override;
};

// For trying out a room bundle: fetches the fifth story from the test address and opens it.
class LoadScenes : public Component {
  void onFirstFrame() override { start(Load()); }
  Routine Load();
};

}  // namespace tessara
