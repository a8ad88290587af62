/*
 * Starts the room screen's panels and chooses which one opens first. onCreate publishes the
 * instance, initialises the panels that are set and then opens the HUD or the tutorial.
 * buildLentPanels fills in the borrowed panels and needs a HUD that is already built.
 */
#include "rooms/hud/ui_story_canvas_handler.h"

#include "cloud/cross_promotion/more_games_panels.h"
#include "core/effects/ui_particle_handler.h"
#include "core/language/language_pickers.h"
#include "core/legacy/ui_story_settings_handler.h"
#include "core/state/game_constants.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"
#include "rooms/screen/ui_story_selection_handler.h"
#include "rooms/tutorial/ui_tutorial_handler.h"
#include "shop/free_gems/ui_offerwall.h"
#include "shop/piggy/ui_piggy_bank_handler.h"

namespace tessara {

void UIStoryCanvasHandler::onCreate() {
  instance = this;
  // Calls the panels in the order given and skips those that are not set. The HUD hides itself in
  // OnInitialise, so opening it has to wait until this is done.
  const auto initialise = [this](const auto&... panels) { ((panels ? panels->OnInitialise(*this) : void()), ...); };
  if (piggyBankHandler) piggyBankHandler->OnInitialise();
  initialise(storyHUDHandler, storySelectionHandler, settingsHandler, languageHandler, moreGamesHandler,
             tutorialHandler);
  // Only the first two rooms can lead a player through the tutorial; a damaged save must not wait for it in another.
  if (GameManager::instance && GameManager::instance->storyNumber > 2) {
    GameConstants::TutorialComplete = true;
    GameConstants::TutorialPlayMatch3Complete = true;
  }
  // Reads the flag corrected just above: room 5 with an unfinished tutorial opens the HUD.
  GameConstants::TutorialComplete ? storyHUDHandler->OnEnterAnimation() : tutorialHandler->OnEnterAnimation();
}

void buildLentPanels(Node& parent, UIStoryCanvasHandler& canvas) {
  canvas.settingsHandler = buildStorySettings(parent);
  canvas.languageHandler = buildStoryLanguage(parent);
  canvas.moreGamesHandler = buildStoryMoreGames(parent);
  canvas.piggyBankHandler = buildPiggyBankPanel(parent);
  canvas.offerwall = buildOfferwall(parent);
  // Boosters are used in the word game, so they fly to its button.
  const Node& hud = canvas.storyHUDHandler->node();
  // Three of the targets below are this one button, so match3Button must be set before this runs.
  Node& play = *canvas.storyHUDHandler->match3Button;
  Node &coins = hud.named("Coins"), &gems = hud.named("Gems");
  canvas.particleHandler =
      buildParticleHandler(parent, {coins.named("Icon"), gems.named("Icon"), play, play, play, hud.named("Quests"),
                                    coins.getInChildren<theme::Counter>(), gems.getInChildren<theme::Counter>()});
}

}  // namespace tessara
