#include "word/template_screens/template_screens_scene.h"

#include "core/framework/popup.h"
#include "engine/prelude.h"
#include "word/game/game_manager_word.h"
#include "word/template_screens/menu_screen_obj.h"

namespace tessara {
namespace {

template <class Screen>
Screen& addScreen(ScreenObjManager& manager, const char* id) {
  auto& screen = manager.node().addFill(id).add<Screen>();
  screen.id = id;
  manager.screens.emplace_back(screen);
  return screen;
}

}  // namespace

MenuScreenObj& buildTemplateScreens(Node& root, GameManagerWord& game, bool) {
  auto& manager = root.addFill("Screens").add<ScreenObjManager>();
  manager.node().add<PopupManager>();
  addScreen<ScreenObj>(manager, "main");
  addScreen<GameScreenObj>(manager, "game");
  auto& menu = addScreen<MenuScreenObj>(manager, "menu");
  menu.notifAchievementObj = menu.node().addChild("Badge");
  menu.inforAchievement = menu.notifAchievementObj->add<Text>();
  game.goldText = menu.node().addChild("Gold").add<Text>();
  return menu;
}

}  // namespace tessara
