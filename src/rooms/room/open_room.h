#pragma once

#include <vector>

#include "engine/scene/scenes.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/furniture/unlock_button.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_edit_design.h"
#include "rooms/screen/ui_manager.h"
#include "rooms/screen/ui_story_selection_handler.h"

// Short ways to the parts of the open room, for code that only runs while there is one.
namespace tessara::open_room {

inline GameManager& room() { return *GameManager::instance; }
inline UIManager& screen() { return *UIManager::instance; }
inline UIStoryCanvasHandler& panels() { return *screen().storyCanvasHandler; }
inline UIStoryHUDHandler& hud() { return *panels().storyHUDHandler; }
inline UIStorySelectionHandler& picker() { return *panels().storySelectionHandler; }
inline UIEditDesign& editDesign() { return *panels().editDesign; }

// Those that are showing.
inline std::vector<Ref<UnlockButton>> unlockButtons() {
  const auto found = scenes().findAll<UnlockButton>();
  return {found.begin(), found.end()};
}

}  // namespace tessara::open_room
