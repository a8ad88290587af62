/*
 * The newest stories container replaces the one before it, and on its first frame it has the story
 * cards redraw.
 */
#include "rooms/stories/story_content.h"

#include "core/menu/ui_menu_canvas_handler.h"
#include "rooms/stories/ui_story_handler.h"

namespace tessara {

void StoriesDataContainer::onCreate() {
  if (instance) instance->node().destroy();
  instance = this;
}

void StoriesDataContainer::onFirstFrame() {
  if (auto& menu = MenuManager::instance) menu->menuCanvasHandler->storyHandler->UpdateRoomsDownloaded();
}

}  // namespace tessara
