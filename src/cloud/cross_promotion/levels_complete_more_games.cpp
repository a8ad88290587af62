/*
 * Shows the row of other games one tile at a time, from a routine that starts whenever the
 * component is enabled.
 */
#include "cloud/cross_promotion/levels_complete_more_games.h"

#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "core/settings/outreach.h"
#include "core/state/game_constants.h"

namespace tessara {

Routine LevelsCompleteMoreGames::Reveal() {
  // Both versions of each tile are hidden first, so that a second showing starts from an empty
  // row.
  for (const Step& step : revealOrder)
    for (const auto& tile : {step.tile, step.otherLanguagesTile})
      if (tile) tile->setActive(false);
  for (const Step& step : revealOrder) {
    co_await seconds(0.5);
    // Logged with the first tile, and so once for each reveal.
    if (&step == &revealOrder.front()) analytics().LogFirebaseEvent_Impression("level.completed.panel");
    (step.otherLanguagesTile && GameConstants::Language != "English" ? step.otherLanguagesTile : step.tile)
        ->setActive(true);
  }
}

void LevelsCompleteMoreGames::Exit() {
  analytics().LogFirebaseEvent_ButtonTap("okay");
  analytics().LogFirebaseEvent_Impression("panel");
  // Ends the hold on adverts that a tap on a tile may have set through OpenReported.
  forcePauseInterstitial(false);
  AudioManager::PlayOneShot(Sound::BUTTON);
}

}  // namespace tessara
