/*
 * Builds the node tree of the shop under one root and gives StoreScreen the nodes that it later
 * shows, hides and writes to. Two pages use the same offer cards: a first page of four products,
 * and a hidden one with the whole catalogue in a sideways list. The popups hang under the root and
 * not under the page content, so they stay visible when the screen makes the content transparent
 * after a purchase.
 */
#include "core/effects/ui_tweens.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/shop_scenes.h"
#include "shop/shop_widgets.h"
#include "shop/store/products.h"
#include "shop/store/store_screen.h"

namespace tessara {
namespace {

using namespace theme;

void addOffer(Node& row, StoreScreen& shop, const Product& product) {
  const OfferCard card = buildOfferCard(row, product, {});
  // Cards come in one after another, 0.06 s apart; the cap of 6 keeps the wait at 0.36 s at most,
  // however long the row is.
  card.root.add<UITweenStoreTab>().additionaldelayTime = 0.06f * std::min(row.childCount(), 6);
  if (product.gems == 0 && MobileAdHandler::InAppPurchased()) card.showAsBought();
  // The product is captured by reference, so it must outlive the card: pass a catalogue entry,
  // never a local copy.
  card.buy.onClick.add(&shop, [&shop, &product] { shop.OnClickBuy(product); });
}

void buildPages(Node& content, StoreScreen& shop) {
  shop.storeHandler1 = content.addFill("Mini offers");
  Node& first = row(*shop.storeHandler1, "Offers", {0, 0}, 36);
  // shopProduct throws for an unknown id, so an id changed only in the catalogue stops the scene
  // from being built.
  for (const char* id : {"Buy100Gems", "BuyBronzePack", "Buy500Gems", "OnClickRemoveAd"})
    addOffer(first, shop, shopProduct(id));
  button(*shop.storeHandler1, "More offers", "shop/more", {0, -420}, Tone::Gold, {520, 120})
      .onClick.add(shop, &StoreScreen::OnClickMoreOffer);

  shop.storeHandler2 = content.addFill("More offers page").hide();
  ScrollView& list = scrollList(*shop.storeHandler2, "Offers", {0, -40}, {0, 720}, Direction::Across, 36);
  // Anchored to both sides, the list takes its width from the page, which is why the width passed
  // above is 0.
  list.node().anchorMin = anchor::kLeft;
  list.node().anchorMax = anchor::kRight;
  shop.store2RectTransform = list.content;
  for (const Product& product : shopProducts()) addOffer(*list.content, shop, product);
}

void buildPopups(Node& root, StoreScreen& shop) {
  const ReceivedPopup received = buildReceivedPopup(root, "Received");
  shop.youReceivedPopup = received.root;
  shop.receivedPicture = icon(received.panel, "", {0, 120}, 280);
  shop.receivedName = label(received.panel, "Name", "", {0, -56}, {800, 70}, 52);
  shop.receivedCoinsText = label(received.panel, "Amount", "", {0, -126}, {800, 70}, 56);
  addPressBounce(received.ok);
  received.ok.onClick.add(shop, &StoreScreen::ExitStore);

  shop.loadingObject = buildWaitOverlay(root);
  const Notice offline = buildNoConnectionNotice(root);
  shop.noInternetStoreObject = offline.root;
  offline.ok.onClick.add(shop, &StoreScreen::OnClickOkayNoInternetObject);
}

}  // namespace

void buildStoreScene(Node& root) {
  root.add<Canvas>(order::kShop);
  StoreScreen& shop = root.add<StoreScreen>();
  Node& content = root.addFill("Shop");
  shop.canvasGroupObject = content;
  background(content, "backgrounds/plum");
  twinkles(content, {}, {1900, 1000});
  ribbon(content, "shop/title", {0, 430}, 760);
  shop.gemTextElement = buildGemBalance(content.addChild("Corner").anchor(anchor::kTopLeft), {190, -80});
  buildPages(content, shop);

  Button& close = closeButton(content, {-90, -84});
  shop.backButtonObject = close.node().anchor(anchor::kTopRight);
  addPressBounce(close, true);
  close.onClick.add(shop, &StoreScreen::ExitStore);
  buildPopups(root, shop);
}

}  // namespace tessara
