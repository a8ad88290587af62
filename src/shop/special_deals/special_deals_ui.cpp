/*
 * Runs the deal screen: it starts a due deal's clock, shows the parts still on offer and takes
 * orders for them. The result of an order goes two ways. settle stores the purchase, pays out and
 * logs without touching the screen, so it works after the screen has gone; OnPurchaseEnded then
 * updates the screen if it is still there. Exit is reached from the buttons and from the chain
 * when the time is up.
 */
#include "shop/special_deals/special_deals_ui.h"

#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/host_screen.h"
#include "shop/piggy/ui_piggy_bank_handler.h"
#include "shop/special_deals/special_deals.h"
#include "shop/store/orders.h"
#include "shop/store/products.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

std::string guardKey(int deal, int part) { return fmt::format("BuyDeal{}Part{}Click", deal, part); }
bool credited(int deal, int part) { return store().getInt(guardKey(deal, part)) != 0; }

// A part is credited at most once, however often its purchase is delivered.
void settle(int deal, int part, bool paid) {
  const Product& product = dealProduct(deal, part);
  // A repeated payment returns before the logging as well, while a failed one goes on to be logged
  // as a failure.
  if (paid && credited(deal, part)) return;
  if (paid) {
    store().setInt(partMarker(deal, part), 1);
    // isWithdrawn compares this number with the current round to tell when the card should go.
    store().setInt(partMarker(deal, part) + "loopCount", GameConstants::SpecialDealsRepeatCounter);
    store().setInt(guardKey(deal, part), 1);
    creditPack(product);
    FirebaseHelper::LogEventWithParameter("dealscomplete", product.label);
  }
  if (deal % 2 == 0) analytics().firebaseDiscountedOffer = true;
  paid ? analytics().LogFirebaseEvent_IAP(product.item) : analytics().LogFirebaseEvent_IAPFailed(product.item);
}

// A part goes once it was bought at the full price, or in an earlier loop.
bool isWithdrawn(const DealsInfo& deal, int index, bool eventDeal) {
  if (markerSet(deal.conditionForSkippingThisDeal, index)) return true;
  const auto& loopMarkers = deal.conditionForSkippingThisDealOnLoop;
  // A part bought in round 1 stays on show as bought, since 1 < 1 is false, and disappears in
  // round 2.
  return !eventDeal && markerSet(loopMarkers, index) &&
         store().getInt(loopMarkers[index] + "loopCount") < GameConstants::SpecialDealsRepeatCounter;
}

}  // namespace

void showDealButtons(bool show) {
  // Either screen may be absent, so each is checked by itself.
  if (UIManager::instance) UIManager::instance->dealsButton->setActive(show);
  if (WordGui::instance) WordGui::instance->dealsButton->setActive(show);
}

void SpecialDealsUI::onFirstFrame() {
  // StartDeal raised this flag. Stamping only now gives the player the full time from the moment
  // the deal is seen, and clearing it keeps later visits from asking for a start again.
  if (GameConstants::ShouldStartDeal == 1) {
    SpecialDeals::instance->StartDealReal();
    GameConstants::ShouldStartDeal = 0;
  }
  ShowDeals();
  coverHostScreen();
  if (overRoom()) {
    UIStoryCanvasHandler::instance->piggyBankHandler->OnExitAnimation();
    UIManager::instance->HideAll();
  }
  DontDestroy::instance->SetRecondStartTimer();
  logImpression("panel", false);
  // The index counts from 0 and the logged name from 1, so the first deal is "deals.d1.panel". The
  // name is kept for the offline notice and for Exit, which log it again.
  logImpression(currectImpressionPara = fmt::format("deals.d{}.panel", SpecialDeals::instance->currentDealNumber + 1));
}

void SpecialDealsUI::onFrame() {
  // The newest screen takes over `instance` when it is created, so an older one that finds itself
  // replaced unloads its own scene.
  if (instance.get() != this) return scenes().unload(node().scene());
  dealsTimerText->setText(SpecialDeals::instance->status);
}

void SpecialDealsUI::ShowDeals() {
  const SpecialDeals& chain = *SpecialDeals::instance;
  const int deal = chain.CurrentIndex() + 1;
  // Parts count from 1 but the marker lists from 0, hence the part - 1.
  for (const int part : {1, 2})
    if (!isWithdrawn(chain.CurrentDeal(), part - 1, chain.dealEventsOn)) buildPart(deal, part, credited(deal, part));
}

void SpecialDealsUI::OnClickBuy(int deal, int part) {
  const Product& product = dealProduct(deal, part);
  if (!multiTouching()) logTap(currectButtonPara = nameOf(product.item));
  AudioManager::PlayOneShot(Sound::BUTTON);
  // The player cannot close the screen during an order. A failure or the OK of the offline notice
  // brings the button back; after a success the popup's OK is the way out.
  backButtonObject->setActive(false);
  if (!canPlaceOrder()) {
    noInternetStoreObject->setActive(true);
    return logImpression(currectButtonPara + ".no.network.panel");
  }
  storeWaitPopup->setActive(true);
  // The first function captures only the two numbers, as it may run after the screen is gone; the
  // second is bound to this screen. Holding `product` by reference works because it lives in a
  // constant table.
  placeOrder(product, [=](bool paid) { settle(deal, part, paid); },
             {this, [this, &product](bool paid) { OnPurchaseEnded(product, paid); }});
}

void SpecialDealsUI::OnPurchaseEnded(const Product& product, bool didSucceed) {
  storeWaitPopup->setActive(false);
  backButtonObject->setActive(!didSucceed);
  if (!didSucceed) return;
  logImpression(currectButtonPara + ".reward.panel");
  // Only the deals dialog turns invisible; the confirmation is its sibling under the root and
  // stays visible.
  canvasGroup->alpha = 0;
  confirmationPicture->picture = product.picture;
  confirmationText->setTerm(product.term);
  confirmationPanel->setActive(true);
  // This limits the animation, not the goods: a pack with 10 boosters of each kind sends 5 icons
  // flying, and settle has already credited all 10.
  const int icons = std::min(product.boosters, 5);
  flyIn(ERewardType::Gems, 5, 0);
  flyIn(ERewardType::Glass, icons, 0.2f);
  flyIn(ERewardType::Bulb, icons, 0.4f);
  flyIn(ERewardType::Shuffle, icons, 0.6f);
}

void SpecialDealsUI::OnClickOkayNoInternetObject() {
  backButtonObject->setActive(true);
  noInternetStoreObject->setActive(false);
  AudioManager::PlayOneShot(Sound::BUTTON);
  logTap("okay");
  logImpression(currectImpressionPara);
}

void SpecialDealsUI::Exit() {
  // The chain can call this again on a later tick, or the player can tap as the time runs out, so
  // only the first call goes through.
  if (std::exchange(closing, true)) return;
  logImpression(currectImpressionPara, false);
  analytics().LogFirebaseEvent_TimeSpent();
  logImpression("panel");
  AudioManager::PlayOneShot(Sound::BUTTON);
  MobileAdHandler::instance->ForcePauseInterstitial = false;
  SpecialDeals::instance->DealPanelWillShowUp = false;
  uncoverHostScreen();
  if (UIManager::instance) {
    UIManager::instance->HideSelectOptions();
    if (QuestManager::instance) QuestManager::instance->CheckQuestDelayed(1);
  }
  showDealButtons(true);
  scenes().unload(node().scene());
}

void Demo::ShowDeals() { scenes().loadAdditive("SpecialDeal"); }

void Demo::onFrame() { timerText->setText(SpecialDeals::instance->status); }

}  // namespace tessara
