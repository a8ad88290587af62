// What the player gains, spends and buys.
#include "analytics/analytics_handler.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"

namespace tessara {
namespace {

using Parameter = AnalyticsHandler::Parameter;

// Numbers the item by its place in the enum, so gem is "3_1001" and removeAds is "3_1006". A
// member inserted in the middle of the enum would shift the ids of those after it. NONE, LENGTH
// and values beyond them give "na".
std::string GetIdSourceItemType(ESourceItemType item) {
  if (item <= ESourceItemType::NONE || item >= ESourceItemType::LENGTH) return "na";
  return fmt::format("3_{}", 1000 + static_cast<int>(item));
}

// The parameters that a gain and a spending share, named "source_..." or "sink_...".
AnalyticsHandler::Parameters flow(const std::string& side, ESourceItemType item, const std::string& basis, int amount) {
  // Gems and coins count as currency, and whatever else is passed, removeAds included, goes out as
  // a booster. Spending a bulb gives a sink_type of "booster" and a sink_item_id of "3_1004".
  const bool currency = item == ESourceItemType::gem || item == ESourceItemType::coin;
  return {{side + "_type", nameOf(currency ? ESourceType::currency : ESourceType::booster)},
          {side + "_basis_type", basis},
          {side + "_item_type", nameOf(item)},
          {side + "_item_id", GetIdSourceItemType(item)},
          {side + "_amount", amount}};
}

// How a pack's contents are reported.
struct IAPData {
  // For the packs listed below, names and values are parallel lists joined by underscores: the
  // second value is the count of the second name.
  std::string packType, rewardNames, rewardValues;
};

// The rewardValue text matters only for the piggy packs, whose gem count is not fixed here, and
// for items without a case.
IAPData describePack(EStoreItemType item, const std::string& rewardValue) {
  using enum EStoreItemType;
  // Generic, so that it takes a fixed number or the piggy's text. A count of 100 gives "100_1",
  // where the last 1 belongs to removeAds.
  const auto gems = [](const char* type, const auto& count) {
    return IAPData{type, "gems_removeAds", fmt::format("{}_1", count)};
  };
  const auto bundle = [](const char* type, int gemCount, int boosters) {
    // One booster count is repeated for bulb, shuffle and rocket: silver's 1200 and 4 become
    // "1200_4_4_4_1".
    return IAPData{type, "gems_bulb_shuffle_rocket_removeAds", fmt::format("{0}_{1}_{1}_{1}_1", gemCount, boosters)};
  };
  // clang-format off
  switch (item) {
    case gem100: return gems("store", 100);
    case gem550: return gems("store", 550);
    case gem1200: return gems("store", 1200);
    case gem2500: return gems("store", 2500);
    case gem5200: return gems("store", 5200);
    case gem11000: return gems("store", 11000);
    case removeAds: return {"store", "removeAds", "1"};
    case bronze: return bundle("store", 150, 1);
    case copper: return bundle("store", 550, 2);
    case silver: return bundle("store", 1200, 4);
    case gold: return bundle("store", 2500, 8);
    case platinum: return bundle("store", 5200, 12);
    case diamond: return bundle("store", 11000, 20);
    case starter: return bundle("deal", 275, 1);
    case best: return bundle("deal", 600, 2);
    case cheap: return bundle("deal", 300, 2);
    case special: return bundle("deal", 5500, 10);
    case great: return bundle("deal", 1250, 4);
    case sweet: return bundle("deal", 2600, 6);
    case awesome: return bundle("deal", 450, 3);
    case insane: return bundle("deal", 1100, 4);
    case smallPiggy: case bigPiggy: case biggerPiggy: case biggestPiggy: return gems("piggy", rewardValue);
    default: return {"na", "na", rewardValue};
  }
  // clang-format on
}

// The parameters that a purchase and its failure share.
AnalyticsHandler::Parameters offer(EStoreItemType item, const IAPData& pack, bool discounted) {
  // PackPrice is read here, so an event has to be built before ForgetPurchase turns the price into
  // "na".
  return {{"pack_type", pack.packType},
          {"pack_id", nameOf(item)},
          {"pack_price", GameConstants::PackPrice},
          Parameter::Flag("is_discounted_offer", discounted),
          {"discount_percent", discounted ? "50" : "na"}};
}

}  // namespace

void AnalyticsHandler::LogFirebaseEvent_Source(ESourceItemType item, int source_amount, bool adViewed, int balance,
                                               bool forceImpression, Name myImpression) {
  // With forceImpression the caller's text stands in for the trail as the basis, even if that text
  // is empty.
  const Parameters gain = flow("source", item, forceImpression ? myImpression : trail.Impression(), source_amount);
  Send("source", Joined({gain, {{"is_ad_viewed", adViewed ? "true" : "false"}, {"balance", balance}}}));
}

void AnalyticsHandler::LogFirebaseEvent_Sink(ESourceItemType item, int sink_amount, int balance) {
  Send("sink", Joined({flow("sink", item, trail.Impression(), sink_amount), {{"balance", balance}}}));
}

void AnalyticsHandler::LogFirebaseEvent_IAP(EStoreItemType item) {
  const IAPData pack = describePack(item, firebaseRewardValue);
  Send("iap", Joined({{{"purchase_id", GameConstants::PackPurchaseId}},
                      offer(item, pack, firebaseDiscountedOffer),
                      {{"reward_names", pack.rewardNames}, {"reward_counts", pack.rewardValues}},
                      Placement(),
                      {{"piggybankcapacity", GameConstants::PiggyMaxValue()}}}));
  // Reads PackPurchaseId, so it has to run before the id is reset. Otherwise the attribution
  // service would get "na" as the transaction.
  AttributePurchase(nameOf(item));
  GameConstants::PackPurchaseId = "na";
  ForgetPurchase();
}

// Reports the offer without reward lists or a purchase id, and passes nothing to the attribution
// service. PackPurchaseId is left as it is.
void AnalyticsHandler::LogFirebaseEvent_IAPFailed(EStoreItemType item) {
  Send("iap_failed", Joined({offer(item, describePack(item, firebaseRewardValue), firebaseDiscountedOffer),
                             {{"failureReason", GameConstants::PackFailureReason}},
                             Placement()}));
  ForgetPurchase();
}

// Runs after either outcome, so that a discount, a failure reason or a piggy amount does not carry
// over into the next purchase's event.
void AnalyticsHandler::ForgetPurchase() {
  GameConstants::PackPrice = "na";
  GameConstants::PackFailureReason = "na";
  firebaseDiscountedOffer = false;
  firebaseRewardValue.clear();
}

void AnalyticsHandler::LogFirebaseEvent_TimeSpent() {
  const auto& hub = DontDestroy::instance;
  // Without a hub the time is reported as 0.
  const auto spent = static_cast<std::int64_t>(hub ? hub->GetRecondTimeDuration() : 0);
  Send("time_spent", Joined({{{"placementType", "IAP"}}, Placement(), {{"time_spent_secs", spent}}}));
}

}  // namespace tessara
