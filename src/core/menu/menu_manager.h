#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIMenuCanvasHandler;

// Starts the scene "Menu": it resumes an unfinished level, reopens the story list, or runs the loading bar.
class MenuManager : public Component {
 public:
  static inline Ref<MenuManager> instance;

  Ref<UIMenuCanvasHandler> menuCanvasHandler;
  Ref<Node> xmasSnowEffect;

 private:
  void onCreate() override;
  void onFirstFrame() override;
  Routine ResumeLevel();
};

// One of the menu's panels, which reach one another through the canvas.
class MenuPanel : public Component {
 public:
  // Keeps the manager and hides the panel.
  virtual void OnInitialise(MenuManager& manager);

 protected:
  UIMenuCanvasHandler& canvas() const { return *menuManager->menuCanvasHandler; }

 private:
  Ref<MenuManager> menuManager;
};

// Until the bar overlay, which may be bringing the menu, has gone.
Wait menuUncovered();

void buildMenuScene(Node& root);

}  // namespace tessara
