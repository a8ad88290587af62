/*
 * Handles the closing of the three panels of other games, each of which goes back to the settings
 * it came from. Two live in a scene of their own and unload it, while the room's panel is just
 * hidden and shown again.
 */
#include "cloud/cross_promotion/more_games_panels.h"

#include "analytics/analytics_handler.h"
#include "core/adapters/input_guards.h"
#include "core/legacy/settingss.h"
#include "core/legacy/ui_story_settings_handler.h"
#include "core/settings/outreach.h"
#include "engine/scene/scenes.h"
#include "rooms/hud/ui_story_canvas_handler.h"

namespace tessara {

void UIMoreGamesHandler::onFirstFrame() { analytics().LogFirebaseEvent_Impression("moregames.panel"); }

void UIMoreGamesHandler::OnClickCloseButton() {
  analytics().LogFirebaseEvent_ButtonTap("close");
  // Lifts the hold that OpenReported sets when a game on this panel is tapped.
  forcePauseInterstitial(false);
  setActive(false);
  scenes().loadAdditive("Settings");
  scenes().unload(node().scene());
}

void UIStoryMoreGamesHandler::OnInitialise(UIStoryCanvasHandler& canvas) {
  storyCanvasHandler = canvas;
  OnExitAnimation();
}

void UIStoryMoreGamesHandler::onFrame() {
  if (takeBackKey()) OnClickCloseButton();
}

void UIStoryMoreGamesHandler::OnClickCloseButton() {
  OnExitAnimation();
  // Needs OnInitialise to have run, since that is where the canvas comes from.
  storyCanvasHandler->settingsHandler->OnEnterAnimation();
}

void MoreGames::ExitMoreGames() {
  if (auto& older = Settingss::instance) older->settingsPanel->setActive(true);
  scenes().unload(node().scene());
}

}  // namespace tessara
