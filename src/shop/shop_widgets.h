#pragma once

#include "theme/theme.h"

// Pieces that several of the shop's screens are built from.
namespace tessara {

struct Product;

// A picture, gems, boosters and a buy button, on a card of 380 by 620.
struct OfferCard {
  Node& root;
  Button& buy;

  void showAsBought() const;
};
OfferCard buildOfferCard(Node& parent, const Product& product, Vec2 position);

// "You received", over rays: put the goods on `panel` and wire `ok`. It starts hidden.
struct ReceivedPopup {
  Node& root;
  Node& panel;
  Text& title;
  Button& ok;
};
ReceivedPopup buildReceivedPopup(Node& parent, std::string name);

Node& buildWaitOverlay(Node& parent);
theme::Notice buildNoConnectionNotice(Node& parent);
Text& buildGemBalance(Node& parent, Vec2 position);

}  // namespace tessara
