/*
 * Builds the pieces that shop screens are put together from: offer cards, the popup for received
 * goods, the wait overlay, the offline notice and the gem balance. Each builder adds nodes under
 * the parent it is given and hands back references to them, so the calling screen wires the clicks
 * and decides when a hidden piece appears.
 */
#include "shop/shop_widgets.h"

#include "core/effects/stored_counter.h"
#include "core/state/game_constants.h"
#include "platform/payments.h"
#include "shop/store/products.h"

namespace tessara {
namespace {

using namespace theme;

void addContents(Node& card, const Product& product) {
  // Without gems the card carries only the no-adverts text, even if the product has boosters.
  if (product.gems == 0) {
    label(card, "About", "shop/noAdsAbout", {0, -105}, {330, 130}, 34, Style::Body);
    return;
  }
  const std::string amount = std::to_string(product.gems);
  // The width is estimated at 34 units a digit, to keep icon and number together: "1200" gives
  // 136, so the icon sits at x = -74 and the label is 166 wide. Without boosters the amount sits
  // lower, as no inset follows below it.
  const float width = 34.f * amount.size(), y = product.boosters > 0 ? -52 : -100;
  icon(card, "icons/gem", {-width / 2 - 6, y}, 64);
  label(card, "Gems", literal(amount), {36, y}, {width + 30, 76}, 60);
  if (product.boosters == 0) return;
  Node& boosters = inset(card, "Boosters", {0, -136}, {340, 84});
  float x = -132;
  // One number serves all three kinds: a product with 2 boosters shows 2 beside each picture.
  for (const char* art : {"icons/shuffle", "icons/bulb", "icons/glass"}) {
    icon(boosters, art, {x, 0}, 54);
    label(boosters, "Count", literal(std::to_string(product.boosters)), {x + 48, 0}, {48, 50}, 36, Style::Body);
    x += 108;
  }
}

}  // namespace

void OfferCard::showAsBought() const {
  buy.setInteractable(false);
  labelOf(buy).setTerm("deals/bought");
}

OfferCard buildOfferCard(Node& parent, const Product& product, Vec2 position) {
  Node& root =
      picture(parent, product.id, product.boosters > 0 ? "ui/card_gold" : "ui/card", position, {380, 620}).node();
  picture(root, "Glow", "fx/glow", {0, 110}, {360, 300}).color = kSun;
  icon(root, product.picture, {0, 110}, 250);
  label(root, "Name", product.term, {0, 262}, {340, 60}, 40);
  addContents(root, product);
  const Words price = literal(payment_service::priceLabel(product.priceInCents));
  return {root, button(root, product.id, price, {0, -238}, Tone::Green, {320, 100})};
}

ReceivedPopup buildReceivedPopup(Node& parent, std::string name) {
  const Dialog popup = dialog(parent, std::move(name), "shop/received", {1000, 760}, Closable::No);
  popup.root.hide();
  rays(popup.panel, {0, 90}, 520, kGold);
  sparkleBurst(popup.panel, {0, 90});
  Button& ok = button(popup.panel, "OK", "common/ok", {0, -245});
  // The dialog cannot be closed otherwise, so the back key has to press OK.
  pressOnBackKey(ok);
  return {popup.root, popup.panel, popup.title, ok};
}

Node& buildWaitOverlay(Node& parent) {
  Node& overlay = parent.addFill("Waiting").hide();
  dimmer(overlay);
  spinner(overlay, {});
  return overlay;
}

Notice buildNoConnectionNotice(Node& parent) {
  const Notice made = notice(parent, "No connection", "shop/offlineTitle", "shop/offline", "icons/no_network");
  pressOnBackKey(made.ok);
  return made;
}

Text& buildGemBalance(Node& parent, Vec2 position) {
  const BalancePill pill = balancePill(parent, "Gem balance", "icons/gem", position, 260);
  // The balance is for display only here, so neither the plus nor the pill reacts to a tap.
  pill.plus.hide();
  pill.button.setInteractable(false);
  pill.amount.node().position.x += 20;
  pill.amount.node().size.x += 40;
  followStored(pill.amount, GameConstants::Gems);
  return pill.amount;
}

}  // namespace tessara
