/*
 * Connects gift screens to the room through the singletons of room and shop, keeping no state of
 * its own. Without a room manager the HUD and particle calls do nothing, and the piggy bank stays
 * shut.
 */
#include "rewards/tiles/room_gifts.h"

#include "core/effects/ui_particle_handler.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/screen/ui_manager.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "shop/special_deals/special_deals.h"

namespace tessara {
namespace {

// Tests nothing itself, so callers check UIManager::instance before they use it.
UIStoryHUDHandler& hud() { return *UIStoryCanvasHandler::instance->storyHUDHandler; }

}  // namespace

void flyInGift(ERewardType kind, int icons, float delay) {
  if (UIManager::instance) UIStoryCanvasHandler::instance->particleHandler->ShowParticle(kind, icons, delay);
}

bool roomHudShowing() { return UIManager::instance && hud().activeInHierarchy(); }

void showRoomHud(bool show) {
  if (UIManager::instance) show ? hud().OnEnterAnimation() : hud().OnExitAnimation();
}

void clearRoom() {
  if (auto& room = UIManager::instance) room->HideAll();
  showRoomHud(false);
}

void restoreRoom() {
  if (auto& room = UIManager::instance) room->HideSelectOptions();
}

void processDeals() {
  if (auto& deals = SpecialDeals::instance) deals->ProcessDeals();
}

bool offerPiggyBankOnce() {
  const auto& piggy = PiggyBankManager::Instance;
  if (!piggy) return false;
  const bool dealComing = SpecialDeals::instance && SpecialDeals::instance->DealPanelWillShowUp;
  const bool opens = !dealComing && piggy->CanShowPiggyPanelOnce() && UIManager::instance;
  // The chance is spent even when nothing opens, for instance when a deal panel is due, so the
  // answer has to be worked out before this line.
  piggy->ShowPiggyPanelOnce = false;
  if (opens) hud().OnClickPiggyButton();
  return opens;
}

}  // namespace tessara
