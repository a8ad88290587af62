#include "shop/store/orders.h"

#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/io/web.h"
#include "platform/payments.h"
#include "platform/service_task.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/store/products.h"

namespace tessara {
namespace {

// Owns the orders in flight, which must outlive every screen.
const Object till;

void gain(const StoredInt& balance, int amount, ESourceItemType item, const char* hookName) {
  if (amount == 0) return;
  balance += amount;
  EventsHelper::LogResourcesEventSource(hookName, amount, EventsHelper::AllRewardSources::IN_APP);
  analytics().LogFirebaseEvent_Source(item, amount, false, balance);
}

// The purchase events read these.
void noteReceipt(const payment_service::Receipt& receipt) {
  GameConstants::PackPurchaseId = receipt.transactionId;
  GameConstants::PackPrice = receipt.referencePrice;
  GameConstants::PackPriceOrignal = receipt.storePrice;
  GameConstants::PackCurrencyCode = receipt.currencyCode;
  GameConstants::PackFailureReason = receipt.failureReason;
}

}  // namespace

bool canPlaceOrder() { return web().reachable() && payment_service::available(); }

void holdAdvertsForOrder(bool hold) {
  if (MobileAdHandler::instance) MobileAdHandler::instance->ForcePauseInterstitialIAP = hold;
}

void placeOrder(const Product& product, std::function<void(bool)> settle, Callback<bool> done) {
  holdAdvertsForOrder(true);
  std::string title = DontDestroy::Translate(product.term);
  if (product.gems > 0 && product.boosters == 0) title += fmt::format(" × {}", product.gems);
  // The screen is told once: by the store's answer, or as of a failure when the player has waited long enough. The
  // store's answer is settled whenever it comes, so that an order paid for after the player has left is still paid out.
  const auto waiting = std::make_shared<bool>(true);
  const auto release = [waiting, done](bool paid) {
    if (!std::exchange(*waiting, false)) return;
    holdAdvertsForOrder(false);
    done(paid);
  };
  afterLongestWait({&till, [release] { release(false); }});
  payment_service::purchase({product.id, title, product.priceInCents},
                            {&till, [=](const payment_service::Receipt& receipt) {
                               noteReceipt(receipt);
                               settle(receipt.paid);
                               release(receipt.paid);
                             }});
}

void placeOrder(EStoreItemType pack, Callback<bool> done) {
  const auto products = shopProducts();
  const auto settle = [](bool paid) {
    if (paid) GameConstants::NoAdsPurchased = 1;
  };
  placeOrder(at(products, std::ranges::find(products, pack, &Product::item) - products.begin()), settle,
             std::move(done));
}

void creditPack(const Product& product) {
  GameConstants::NoAdsPurchased = 1;
  GameConstants::PurchaseBoosterForQuest += 3 * product.boosters;
  GameConstants::PurchaseMagicalBoosterForQuest += 3 * product.boosters;
  gain(GameConstants::Gems, product.gems, ESourceItemType::gem, "gems");
  gain(GameConstants::glass, product.boosters, ESourceItemType::rocket, "glass");
  gain(GameConstants::bulb, product.boosters, ESourceItemType::bulb, "bulb");
  gain(GameConstants::shuffle, product.boosters, ESourceItemType::shuffle, "shuffle");
  analytics().LogFirebaseEvent_Source(ESourceItemType::removeAds, 1, false, 1);
}

}  // namespace tessara
