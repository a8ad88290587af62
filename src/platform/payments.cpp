/*
 * Carries a purchase from the scripted outcome to a receipt. The outcome arrives in a later frame;
 * a lost connection or a "fail" ends the purchase there, and otherwise a sheet is shown whose
 * buttons end it. Receipts of both kinds start from receiptFor(), and a paid one also raises an
 * order count in deviceMemory().
 */
#include "platform/payments.h"

#include "engine/io/web.h"
#include "platform/device.h"
#include "platform/device_memory.h"
#include "platform/service_task.h"
#include "platform/sheet.h"

namespace tessara::payment_service {
namespace {

// Works in whole cents, so nothing is rounded: 1205 gives "12.05".
std::string decimal(int cents) { return fmt::format("{}.{:02}", cents / 100, cents % 100); }

Receipt receiptFor(const Order& order) {
  return {
      .referencePrice = decimal(order.priceInCents), .storePrice = decimal(order.priceInCents), .currencyCode = "USD"};
}

Receipt failed(const Order& order, std::string reason) {
  Receipt receipt = receiptFor(order);
  receipt.failureReason = std::move(reason);
  return receipt;
}

Receipt paid(const Order& order) {
  // The raised count is remembered across launches, so that two orders of one product get
  // different transaction ids: the fifth order of "gems" ends in ".5.gems".
  const int number = asInt(deviceMemory().recall("orders")) + 1;
  deviceMemory().remember("orders", number);
  Receipt receipt = receiptFor(order);
  receipt.paid = true;
  receipt.transactionId = fmt::format("{}.{}.{}", device::uniqueId(), number, order.productId);
  return receipt;
}

}  // namespace

bool available() { return web().reachable(); }

std::string priceLabel(int priceInCents) { return "$" + decimal(priceInCents); }

void purchase(const Order& order, Callback<const Receipt&> ended) {
  // Captures copies, because the caller's order may be gone by the time the player answers.
  answerLater("payment", [=](const std::string& outcome) {
    // Checked when the answer comes rather than at the call, and ahead of the outcome, so being
    // offline hides a scripted "fail".
    if (!available()) return ended(failed(order, "PurchasingUnavailable"));
    if (outcome == "fail") return ended(failed(order, "PaymentDeclined"));
    Sheet& sheet = Sheet::show({"icons/shop", "platform/paymentTitle", "platform/paymentMessage",
                                order.title + "\n" + priceLabel(order.priceInCents)});
    sheet.addDismissal("Cancel purchase", "common/cancel", [=] { ended(failed(order, "UserCancelled")); });
    sheet.addChoice("Confirm purchase", "common/buy", [=] { ended(paid(order)); });
    if (outcome == "cancel") sheet.dismiss();
  });
}

}  // namespace tessara::payment_service
