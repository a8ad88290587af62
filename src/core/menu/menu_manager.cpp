/*
 * Decides what the menu scene shows first. An unfinished level wins over a request for the story
 * list, and the loading bar is the fallback. The level is loaded by a routine that first waits for
 * the overlay to go.
 */
#include "core/menu/menu_manager.h"

#include "content/stories_content_downloader.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/menu/ui_loading_bar_handler.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/state/game_constants.h"
#include "rooms/stories/story_content.h"
#include "rooms/stories/ui_story_handler.h"

namespace tessara {

void MenuManager::onCreate() {
  GameConstants::OriginalLevel = GameConstants::Level;
  instance = this;
}

void MenuManager::onFirstFrame() {
  GameConstants::OldCoins = GameConstants::Coins;
  xmasSnowEffect->setActive(GameConstants::XMasEffectsOnLocal);
  // An existing container means the story data is already there, so returning to the menu starts
  // no second download.
  if (!StoriesDataContainer::instance)
    StoriesContentDownloader::instance->StartDownload(GameConstants::CurrentStoriesContentVersion);
  // Has to come before any panel is entered: MenuPanel::OnInitialise hides its panel and stores
  // the manager that canvas() needs.
  menuCanvasHandler->OnInitialise(*this);

  if (GameConstants::MiddleOfGame == 1)
    start(ResumeLevel());
  else if (GameConstants::loadScreen == EScreenType::Story)
    menuCanvasHandler->storyHandler->OnEnterAnimation();
  else
    menuCanvasHandler->loadingBarHandler->OnEnterAnimation();
}

// The overlay drops a request while it is still bringing this scene, which would leave an empty menu.
Routine MenuManager::ResumeLevel() {
  co_await menuUncovered();
  DontDestroy::instance->LoadingHandler2->LoadScene("Game");
}

Wait menuUncovered() {
  // Having no DontDestroy counts as uncovered, so the wait can't hang on a missing overlay.
  return until([] { return !DontDestroy::instance || !DontDestroy::instance->LoadingHandler2->LoadingActive(); });
}

void MenuPanel::OnInitialise(MenuManager& manager) {
  menuManager = manager;
  setActive(false);
}

}  // namespace tessara
