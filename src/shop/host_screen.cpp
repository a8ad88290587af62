/*
 * Chooses between the room's HUD and the word screen by testing which of their singletons exists,
 * and gives the shop's panels one set of calls for both. The word screen wins when both exist,
 * because overRoom also asks that it be absent. When neither exists, covering and uncovering do
 * nothing and the getters return an empty reference.
 */
#include "shop/host_screen.h"

#include "analytics/analytics_handler.h"
#include "core/effects/ui_particle_handler.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "word/screen/word_gui.h"

namespace tessara {

bool overRoom() { return UIStoryCanvasHandler::instance && !WordGui::instance; }

void coverHostScreen() {
  if (overRoom()) UIStoryCanvasHandler::instance->storyHUDHandler->OnExitAnimation();
  if (WordGui::instance) WordGui::instance->ToggleGamePlayPanel(false);
}

void uncoverHostScreen() {
  if (overRoom()) UIStoryCanvasHandler::instance->storyHUDHandler->OnEnterAnimation();
  const auto& word = WordGui::instance;
  if (!word) return;
  word->ToggleGamePlayPanel(true);
  // The booster counts otherwise wait for a fly-in, and the daily deals send none here.
  word->UpdateHints();
}

Ref<UIParticleHandler> hostFlyIns() {
  if (overRoom()) return UIStoryCanvasHandler::instance->particleHandler;
  return WordGui::instance ? WordGui::instance->ParticleHandler : nullptr;
}

Ref<UIOfferwall> hostFreeGems() {
  if (overRoom()) return UIStoryCanvasHandler::instance->offerwall;
  return WordGui::instance ? WordGui::instance->UIOfferwall : nullptr;
}

// A missing handler or a count of zero or less is skipped, so a caller may pass a reward without
// icons and need not ask which screen is up.
void flyIn(ERewardType kind, int icons, float delay) {
  if (const auto handler = hostFlyIns(); handler && icons > 0) handler->ShowParticle(kind, icons, delay);
}

void logImpression(const std::string& name, bool send) { analytics().LogFirebaseEvent_Impression(name, send); }

void logTap(const std::string& name) { analytics().LogFirebaseEvent_ButtonTap(name); }

}  // namespace tessara
