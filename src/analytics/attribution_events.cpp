// What the handler tells the attribution and screen-recording services.
#include "analytics/analytics_handler.h"
#include "core/state/game_constants.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/analytics_services.h"
#include "platform/settings.h"

namespace tessara {
namespace {
constexpr int kLastRecordedLevel = 5;
}

// Asks for the id once. After a failure airbridgeInitialised stays false, so Attribute sends
// nothing.
Routine AnalyticsHandler::SetupAirbridgeIntegration() {
  const ServiceTask request = analytics_service::requestAppInstanceId();
  co_await request.ended();
  if (!request.succeeded()) {
    logWarning("Attribution is off for this run: the app-instance id could not be had");
    co_return;
  }
  // The alias is set before tracking starts, and the flag that lets Attribute send is raised last.
  attribution_service::setDeviceAlias("ga4_app_instance_id", analytics_service::appInstanceId());
  attribution_service::startTracking();
  airbridgeInitialised = true;
}

void AnalyticsHandler::Attribute(Name category, Json fields, Name logName, const Parameters& logLines) const {
  // The event goes to the log before the check, so it is passed on there even while attribution is
  // off.
  LogInTestMode("Airbridge event : " + logName, Joined({{{"user_id", userId}}, logLines}));
  // An event that arrives before the setup has finished is dropped, not queued.
  if (!airbridgeInitialised) return;
  fields["customAttributes"]["user_id"] = userId;
  attribution_service::track(category, std::move(fields));
}

void AnalyticsHandler::AttributeGameStart() { Attribute("gameStarted", {}, "gameStarted", {}); }

void AnalyticsHandler::AttributePurchase(Name packId) {
  // A price that cannot be parsed is reported as 0. With a quantity of 1, the product's price is
  // also the total.
  const double price = parseNumber(GameConstants::PackPriceOrignal).value_or(0);
  const std::string &currency = GameConstants::PackCurrencyCode, &purchaseId = GameConstants::PackPurchaseId;
  const Json product = {{"id", packId}, {"name", packId}, {"price", price}, {"currency", currency}, {"quantity", 1}};
  const Json fields = {{"transactionId", purchaseId},
                       {"products", Json::array({product})},
                       {"inAppPurchased", true},
                       {"totalValue", price},
                       {"semanticAttributes", {{"currency", currency}, {"price", price}}}};
  Attribute(
      "airbridge.ecommerce.order.completed", fields, "ORDER_COMPLETE",
      {{"pack_id", packId}, {"price", fmt::to_string(price)}, {"currency", currency}, {"purchaseId", purchaseId}});
}

void AnalyticsHandler::AttributeAdRevenue(Name adUnitId, Name adProvider, Name adValue, Name precisionType,
                                          Name currencyCode, Name adPartner) {
  // The value comes in millionths of the currency unit, so "2500" becomes 0.0025. Negative or
  // unreadable text becomes 0.
  const double revenue = std::max(0.0, parseNumber(adValue).value_or(0)) / 1'000'000;
  const Parameters report = {{"adUnitId", adUnitId},
                             {"currencyCode", currencyCode},
                             {"value", adValue},
                             {"adProvider", adProvider},
                             {"adPrecisionType", precisionType}};
  Json fields = {{"action", adUnitId}, {"label", adProvider}, {"value", revenue}};
  // The partner's block keeps the value as it was received, while the event's own value is the
  // converted one.
  for (const auto& [name, value] : report) fields["semanticAttributes"]["adPartners"][adPartner][name] = value;
  fields["semanticAttributes"]["currency"] = currencyCode;
  Attribute("airbridge.adImpression", std::move(fields), "adImpression",
            Joined({report, {{"convertedValue", fmt::to_string(revenue)}}}));
}

void AnalyticsHandler::StartRecording() {
  // Covers normal levels up to and including 5. For other levels the flag keeps what it had.
  if (GameConstants::IsNormalLevel() && GameConstants::Level <= kLastRecordedLevel)
    startRecording = recording_service::start(settings().recordingProjectKey, userId);
}

void AnalyticsHandler::StopRecording() {
  // A recording begun at level 1 runs on past the ends of levels 1 to 4 and is stopped at the end
  // of level 5 or a later one. If none was started, the service is not called.
  if (!startRecording || GameConstants::OriginalLevel < kLastRecordedLevel) return;
  recording_service::stop();
  startRecording = false;
}

}  // namespace tessara
