#pragma once

#include "core/menu/menu_manager.h"

// The three panels that list the maker's other games. They look alike, and differ in where closing them leads.
namespace tessara {

class UIStoryCanvasHandler;

// The one that the settings give way to.
class UIMoreGamesHandler : public MenuPanel {
 public:
  void OnClickCloseButton();

 private:
  void onFirstFrame() override;
};

// The room's own, behind the room's own settings panel.
class UIStoryMoreGamesHandler : public Component {
 public:
  void OnInitialise(UIStoryCanvasHandler& canvas);
  void OnEnterAnimation() { setActive(true); }
  void OnExitAnimation() { setActive(false); }
  void OnClickCloseButton();

 private:
  void onFrame() override;

  Ref<UIStoryCanvasHandler> storyCanvasHandler;
};

// The one of the older start menu.
class MoreGames : public Component {
 public:
  void ExitMoreGames();
};

// Closed at first.
UIStoryMoreGamesHandler& buildStoryMoreGames(Node& parent);
// The scene "MoreGames": the older panel over the older settings, and otherwise the newer one.
void buildMoreGamesScene(Node& root);

}  // namespace tessara
