/*
 * Runs the shop from opening to closing. OnClickBuy hides the close button and either places an
 * order or shows the offline notice. An order comes back through OnPurchaseEnded, which on failure
 * returns the close button and on success shows the received popup. ExitStore reads whether that
 * popup is active to learn if something was bought, so nothing else may show or hide it.
 */
#include "shop/store/store_screen.h"

#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/screen/ui_manager.h"
#include "shop/free_gems/ui_offerwall.h"
#include "shop/host_screen.h"
#include "shop/store/orders.h"
#include "shop/store/products.h"

namespace tessara {
namespace {

// Credits and reports an order without using the StoreScreen, so the payout does not depend on the
// screen.
void settle(const Product& product, bool paid) {
  if (paid) {
    creditPack(product);
    GameConstants::inappDoneForQuest = true;
    FirebaseHelper::LogEventWithParameter("inappcomplete", product.label);
  }
  // This comes after the credit: a product of type NONE is still paid out and logged as complete,
  // and only the store event is left out.
  if (product.item == EStoreItemType::NONE) return;
  paid ? analytics().LogFirebaseEvent_IAP(product.item) : analytics().LogFirebaseEvent_IAPFailed(product.item);
}

}  // namespace

void StoreScreen::onCreate() {
  // Two taps in one frame must not stack two shops.
  if (instance && !instance->closing) return scenes().unload(node().scene());
  // A shop that is already closing does not stop a new one from taking over here. A rejected
  // second shop has returned before covering the host screen, so it has nothing to undo.
  instance = this;
  ShowPage("store.mini.offers.panel");
  coverHostScreen();
  if (overRoom()) UIManager::instance->HideAll();
  if (DontDestroy::instance) DontDestroy::instance->SetRecondStartTimer();
}

// Changes only the log and the remembered name, which later impressions reuse; showing the right
// page is up to the caller.
void StoreScreen::ShowPage(const char* panelName) {
  logImpression("panel", false);
  logImpression(storePanelName = panelName);
}

void StoreScreen::OnClickMoreOffer() {
  logTap("more.offers");
  ShowPage("store.more.offers.panel");
  storeHandler1->setActive(false);
  storeHandler2->setActive(true);
  store2RectTransform->position.x = 0;
  AudioManager::PlayOneShot(Sound::BUTTON);
}

void StoreScreen::OnClickBuy(const Product& product) {
  // A label such as "Big Pack" gives "buy.big.pack"; OnPurchaseEnded cuts off the "buy." to name
  // the reward panel.
  if (!multiTouching()) logTap(buttonName = "buy." + replaceAll(toLower(product.label), " ", "."));
  AudioManager::PlayOneShot(Sound::BUTTON);
  // No way out while an order runs. A failed order or the okay of the offline notice brings the
  // button back.
  backButtonObject->setActive(false);
  if (canPlaceOrder()) {
    loadingObject->setActive(true);
    // The two callbacks are kept apart: the first needs only the product, the second needs this
    // screen. Both hold the product by reference.
    placeOrder(product, [&product](bool paid) { settle(product, paid); },
               {this, [this, &product](bool paid) { OnPurchaseEnded(product, paid); }});
  } else {
    logImpression("no.network.panel");
    noInternetStoreObject->setActive(true);
  }
  logImpression(storePanelName, false);
}

void StoreScreen::OnClickOkayNoInternetObject() {
  logTap("okay");
  logImpression(storePanelName);
  backButtonObject->setActive(true);
  noInternetStoreObject->setActive(false);
  AudioManager::PlayOneShot(Sound::BUTTON);
}

void StoreScreen::OnPurchaseEnded(const Product& product, bool didSucceed) {
  loadingObject->setActive(false);
  backButtonObject->setActive(!didSucceed);
  if (!didSucceed) return;
  receivedPicture->picture = product.picture;
  receivedName->setTerm(product.term);
  // Only a pure gem product shows an amount: 500 gems and no boosters read "+500", while a pack
  // with both leaves the line empty.
  receivedCoinsText->setText(product.gems > 0 && product.boosters == 0 ? fmt::format("+{}", product.gems) : "");
  canvasGroupObject->alpha = 0;
  youReceivedPopup->setActive(true);
  logImpression(product.gems > 0 ? replaceAll(buttonName, "buy.", "") + ".reward.panel" : "removeAds.panel");
  OnEnableGemParticle(product);
}

void StoreScreen::OnEnableGemParticle(const Product& product) {
  if (product.gems > 0) flyIn(ERewardType::Gems, 6, 0);
  flyIn(ERewardType::Shuffle, product.boosters, 0.3f);
  flyIn(ERewardType::Bulb, product.boosters, 0.6f);
  flyIn(ERewardType::Glass, product.boosters, 0.9f);
}

void StoreScreen::ExitStore() {
  // The close button and the popup's okay both lead here, and only the first call may go on. The
  // flag also lets onCreate accept a new shop.
  if (std::exchange(closing, true)) return;
  const bool bought = youReceivedPopup->activeSelf();
  logImpression(storePanelName, false);
  analytics().LogFirebaseEvent_TimeSpent();
  logImpression("panel", bought);
  holdAdvertsForOrder(false);
  uncoverHostScreen();
  if (const auto freeGems = hostFreeGems(); freeGems && !bought) freeGems->OnEnterAnimation();
  if (overRoom() && bought) UIManager::instance->HideSelectOptions();
  scenes().unload(node().scene());
  // After the unload only singletons are used; keep it so, and this does not depend on when the
  // screen is destroyed.
  if (UIManager::instance && QuestManager::instance) QuestManager::instance->CheckIfAnyQuestIsCompleted();
}

}  // namespace tessara
