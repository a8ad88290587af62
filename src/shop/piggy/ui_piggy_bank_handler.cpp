/*
 * Runs the piggy bank panel from opening, through the order, to leaving. Opening brings the
 * picture, bar and texts into line with the stored gems, and ShowFace then keeps at most one face
 * up. An order has two callbacks: one settles the purchase in the stored state through breakOpen,
 * the other only changes what the panel shows. Closing and accepting the gems both go through
 * Leave, which gives the host screen back.
 */
#include "shop/piggy/ui_piggy_bank_handler.h"

#include "analytics/analytics_handler.h"
#include "analytics/config/firebase_remote_config_handler.h"
#include "analytics/events_helper.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "platform/payments.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/screen/ui_manager.h"
#include "shop/host_screen.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "shop/store/orders.h"
#include "shop/store/products.h"
#include "theme/buttons.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using G = GameConstants;
using AB = FirebaseRemoteConfigHandler;

const char* amountName(int gems) {
  if (gems <= 450) return "piggybankbelow450gems";
  if (gems <= 500) return "piggybankbelow500gems";
  if (gems <= 550) return "piggybankabove550gems";
  return gems < 600 ? "piggybankabove600gems" : "piggybank600gems";
}

void breakOpen(int tier) {
  // The amount is copied before the bank is emptied, because the balance and the analytics below
  // still need it.
  const int gems = G::GemsPiggyBank;
  EventsHelper::LogEventGA(amountName(gems));
  G::Gems += gems;
  // The remembered counts are cleared with the bank itself, so the next gain is counted from 0.
  for (const StoredInt* held : {&G::GemsPiggyBank, &G::LastGemsPiggyBank, &G::LastButtonGemsPiggyBank}) *held = 0;
  G::NoAdsPurchased = 1;
  G::NextPiggyBankStartLevel = G::NormalLevel;
  // The bank comes back a number of levels after this sale. At level 40 with a buffer of 5,
  // PiggyBankActive turns true again at level 45; from the highest tier on, a separate buffer
  // applies.
  G::NextPiggyBankStartLevel +=
      tier >= G::PiggyMaxTierIndex ? AB::ABPiggyBankLastLevelTierBuffer() : AB::ABNextPiggyBankStartLevelBuffer();
  PiggyBankManager::ShowPiggyPanelOnceThreshold = false;
  analytics().firebaseRewardValue = std::to_string(gems);
  analytics().LogFirebaseEvent_IAP(piggyProduct(tier).item);
  G::PiggyPurchasedIndex = tier;
  G::PiggyActiveIndex = tier + 1;
  analytics().LogFirebaseEvent_Source(ESourceItemType::gem, gems, false, G::Gems);
  analytics().LogFirebaseEvent_Source(ESourceItemType::removeAds, 1, false, 1);
}

// The texts are written for the first tier, with its numbers in them.
std::string forTier(const char* term, int for400, int for600 = 600) {
  // The 600 has to be replaced first. With a minimum of 600 and a maximum of 900, the text's 600
  // becomes 900 and then its 400 becomes 600; in the reverse order both would end up as 900.
  return replaceAll(replaceAll(DontDestroy::Translate(term), "600", std::to_string(for600)), "400",
                    std::to_string(for400));
}

}  // namespace

// A null face matches none of the four and so hides them all. A change of face also closes the
// alert, cancels its timer and takes the wait overlay away.
void UIPiggyBankHandler::ShowFace(const Ref<Node>& face) {
  ShowBuyButtonAlert(false);
  loadingPanel->setActive(false);
  for (const auto& each : {piggyPanel, piggyInfoPanel, storeFailedPopup, youReceivedPopup})
    each->setActive(each == face);
}

void UIPiggyBankHandler::OnEnterAnimation() {
  logImpression("piggy.panel");
  if (WordGui::instance) WordGui::instance->ToggleGamePlayPanel(false);
  UpdatePiggy();
  ShowFace(piggyPanel);
  setActive(true);
}

void UIPiggyBankHandler::OnExitAnimation() {
  if (WordGui::instance) WordGui::instance->ToggleGamePlayPanel(true);
  ShowFace(nullptr);
  setActive(false);
}

void UIPiggyBankHandler::UpdatePiggy() {
  const PiggyBankManager& bank = *PiggyBankManager::Instance;
  const int min = G::PiggyMinValue(), max = G::PiggyMaxValue(), gems = std::clamp(G::GemsPiggyBank.get(), 0, max);
  // The clamped count is stored back, so 620 gems in a bank of 600 become 600, and a sale then
  // pays what the panel shows.
  G::GemsPiggyBank = gems;
  pigImage1->picture = gems >= max ? bank.GetPiggyFullNewSprite() : bank.GetPiggySprite();
  pigFullNewImage1->picture = bank.GetPiggyFullNewSprite();
  tickTarget1->setActive(gems >= min);
  rayObject->setActive(gems >= min);
  tickTarget2->setActive(gems >= max);
  theme::setTone(*buyButton, gems >= min ? theme::Tone::Green : theme::Tone::Grey);
  theme::labelOf(*buyButton).setText(payment_service::priceLabel(piggyProduct(G::PiggyActiveIndex).priceInCents));
  progressSlider->maxValue = static_cast<float>(max);
  progressSlider->setValue(static_cast<float>(gems));
  gemIndicatorMark->anchor({progressSlider->normalizedValue(), 0.5});
  // With a minimum of 400 and a maximum of 600 the notch stands at about 0.67 of the bar. Without
  // the cast the integer division would give 0.
  gemIndicatorMarkMinValue->anchor({static_cast<float>(min) / max, 0.5});
  UpdateTexts(gems, min, max);
  if (gems >= min) PiggyBankManager::ShowPiggyPanelOnceThreshold = true;
}

void UIPiggyBankHandler::UpdateTexts(int gems, int min, int max) {
  currentGemsText->setNumber(gems);
  barMinTextElement->setNumber(min);
  barMaxTextElement->setNumber(max);
  for (const auto& title : {piggyTitle1Element, piggyTitle2Element})
    title->setTerm("Piggybank/" + G::PiggyActiveLocalizeId());
  infoDescriptionTextElement->setText(forTier("Piggybank/winLevelsDesc", min, max));
  saveAtLeastTextElement->setText(forTier("Piggybank/piggyBuyButtonAlert", min));
  // Below the minimum the text names the gems still missing: with 250 of 400, it puts 150 where
  // the term has 400.
  if (gems < min) return atLeastGemsText->setText(forTier("Piggybank/piggyBankDesc", min - gems));
  atLeastGemsText->setTerm(gems < max ? "Piggybank/canBuyNowAndSaveAgain" : "Piggybank/yourPiggyBankIsFull");
}

void UIPiggyBankHandler::ShowHideInfoPanel(bool show) {
  AudioManager::PlayOneShot(Sound::BUTTON);
  ShowFace(show ? piggyInfoPanel : piggyPanel);
  logTap(show ? "info" : "okay");
  logImpression(show ? "info.panel" : "piggy.panel");
}

void UIPiggyBankHandler::ShowBuyButtonAlert(bool show) {
  // Cancelling first keeps the timer of an earlier alert from closing a new one before its 2
  // seconds are over.
  cancelInvoke("CloseBuyButtonAlert");
  buyButtonAlert->setActive(show);
  if (show) invoke("CloseBuyButtonAlert", 2, [this] { ShowBuyButtonAlert(false); });
}

void UIPiggyBankHandler::ActiveLoading() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  // Both are copied now because breakOpen empties the bank and moves the active tier on, while the
  // callbacks still need what was sold.
  const int gems = G::GemsPiggyBank, tier = G::PiggyActiveIndex;
  logTap(gems < G::PiggyMinValue() ? "alert" : "buy");
  if (gems < G::PiggyMinValue()) return ShowBuyButtonAlert(!buyButtonAlert->activeSelf());
  if (!canPlaceOrder()) {
    logImpression("no.network.panel");
    return ShowFace(storeFailedPopup);
  }
  loadingPanel->setActive(true);
  // This captures the tier and not the panel, so granting the purchase does not lean on this
  // component. The callback that touches the panel is passed separately, with the panel as its
  // owner.
  const auto settle = [tier](bool paid) {
    paid ? breakOpen(tier) : analytics().LogFirebaseEvent_IAPFailed(piggyProduct(tier).item);
  };
  placeOrder(piggyProduct(tier), settle, {this, [this, gems](bool paid) { PiggyIAPCallback(paid, gems); }});
}

void UIPiggyBankHandler::PiggyIAPCallback(bool success, int gems) {
  loadingPanel->setActive(false);
  // After a failed order the main face is still up beneath the overlay, so removing the overlay is
  // enough.
  if (!success) return;
  receivedGemsText->setNumber(gems);
  ShowFace(youReceivedPopup);
  logImpression("reward.panel");
}

void UIPiggyBankHandler::Leave(const char* tap) {
  logTap(tap);
  logImpression("panel");
  OnExitAnimation();
  // OnExitAnimation has already given the word screen its play panel back, so only a room still
  // needs uncovering here.
  if (!overRoom()) return;
  uncoverHostScreen();
  UIManager::instance->DelayedCheckQuests();
}

void UIPiggyBankHandler::OkayOnGemsReceived() {
  flyIn(ERewardType::Gems, 5, 0.1f);
  // The button is switched off before Leave brings the HUD back, so the HUD does not return with a
  // bank that has just been sold.
  if (overRoom()) UIStoryCanvasHandler::instance->storyHUDHandler->TogglePiggyBankButton(false);
  Leave("okay");
  if (WordGui::instance) WordGui::instance->StartPiggy();
  AudioManager::PlayOneShot(Sound::BUTTON);
}

// This shares the info panel's way back to the main face, and with it the button sound and the
// logged okay.
void UIPiggyBankHandler::OnClickOkayStoreFailPanel() { ShowHideInfoPanel(false); }

void UIPiggyBankHandler::OnClickCloseButton() {
  Leave("close");
  AudioManager::PlayOneShot(Sound::CrossButton);
  holdAdvertsForOrder(false);
}

}  // namespace tessara
