/*
 * Seeds saved values, reaches a room the way a player does, through launch and menu, and then buys
 * by pressing the room's own buttons. Tests seed progress before `enter`, which launches the game;
 * `buy`, `furnish`, `object` and `offers` need a room that is already open.
 */
#pragma once

#include "core/hub/dont_destroy.h"
#include "engine/prelude.h"
#include "rooms/room/open_room.h"
#include "support/game_test.h"

namespace tessara {

// A player in a room.
class RoomTest : public GameTest {
 protected:
  void beOldInstall() { game.set("GameLaunchCounterQZV4", 5); }
  void bePastOnboarding() {
    for (const char* flag :
         {"TutorialComplete", "TutorialPlayMatch3Complete", "TutorialBluePrintComplete", "EditDesignTutorialComplete"})
      game.set(flag, 1);
    game.set("TutorialStep", 6);
    game.set("Level", 4);
  }
  void own(std::initializer_list<const char*> objectNames) {
    for (const char* name : objectNames) game.set(name, 1);
  }
  void enter(const std::string& scene, int coins) {
    game.launch();
    game.waitForScene("Menu");
    // The menu scene can be up while loading still runs, so nothing is set or opened until the
    // flag clears.
    game.waitUntil([] { return !DontDestroy::Loading(); }, "the menu");
    game.set("Coins", coins);
    game.open(scene);
    game.wait(1.5);
  }
  void buy(const std::string& displayName) {
    game.press("Unlock " + displayName);
    game.press("Buy");
  }
  void furnish(const std::string& displayName, int option) {
    buy(displayName);
    // Options count from 0 here and from 1 on the buttons: option 0 presses "Option 1".
    game.press("Option " + std::to_string(option + 1));
    game.press("Confirm");
  }
  static SceneObject& object(const std::string& objectName) {
    for (const auto& each : open_room::room().allObjects)
      if (each->objectName == objectName) return *each;
    throw DriveError("the room has no " + objectName);
  }
  static std::vector<std::string> offers() {
    std::vector<std::string> names;
    for (const auto& button : open_room::unlockButtons()) names.push_back(button->myObject->displayName);
    return names;
  }
};

}  // namespace tessara
