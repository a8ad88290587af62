#pragma once

#include <string>

#include "engine/base/signal.h"

// The app store's payments. The stand-in is a sheet, with the buttons "Confirm purchase" and "Cancel purchase", that
// charges nothing. Scripted as "payment".
namespace tessara::payment_service {

struct Order {
  std::string productId;
  std::string title;  // as the player reads it
  int priceInCents = 0;
};

// Prices are decimal texts.
struct Receipt {
  bool paid = false;
  std::string transactionId = "na";
  std::string referencePrice, storePrice, currencyCode;
  std::string failureReason = "na";
};

bool available();
// For a buy button: "$4.99".
std::string priceLabel(int priceInCents);
// Answers exactly once. Give it an owner that outlives the screen.
void purchase(const Order& order, Callback<const Receipt&> ended);

}  // namespace tessara::payment_service
