/*
 * Holds the price tables of the shop, the deals and the piggy banks, and looks products up in
 * them. The half-price deals are not written out but derived from the full-price ones at compile
 * time, so a change to a full-price row carries over to its counterpart. The tables last as long
 * as the program, so callers may keep the references and the span they get.
 */
#include "shop/store/products.h"

#include <array>
#include <tuple>
#include <utility>

#include "engine/base/errors.h"

namespace tessara {
namespace {

using enum EStoreItemType;

// clang-format off
constexpr Product kShop[] = {
    // id               term             picture         cents   gems boosters
    {"OnClickRemoveAd", "shop/noAds",    "icons/no_ads",   399,     0,  0, removeAds, "remove ads"},
    {"BuyBronzePack",   "shop/bronze",   "shop/pack1",     299,   150,  1, bronze,    "Bronze Pack"},
    {"BuyCopperPack",   "shop/copper",   "shop/pack2",     999,   550,  2, copper,    "Copper Pack"},
    {"BuySilverPack",   "shop/silver",   "shop/pack3",    1999,  1200,  4, silver,    "Silver Pack"},
    {"BuyGoldPack",     "shop/gold",     "shop/pack4",    3999,  2500,  8, gold,      "Gold Pack"},
    {"BuyPlatinumPack", "shop/platinum", "shop/pack5",    6999,  5200, 12, platinum,  "Platinum Pack"},
    {"BuyDiamondPack",  "shop/diamond",  "shop/pack6",   12999, 11000, 20, diamond,   "Diamond Pack"},
    {"Buy100Gems",      "shop/gems",     "shop/gems1",     199,   100,  0, gem100,    "100 Gems"},
    {"Buy325Gems",      "shop/gems",     "shop/gems2",     499,   325,  0, NONE,      "325 Gems"},
    {"Buy500Gems",      "shop/gems",     "shop/gems3",     799,   550,  0, gem550,    "550 Gems"},
    {"Buy1200Gems",     "shop/gems",     "shop/gems4",    1499,  1200,  0, gem1200,   "1200 Gems"},
    {"Buy2500Gems",     "shop/gems",     "shop/gems5",    2999,  2500,  0, gem2500,   "2500 Gems"},
    {"Buy5200Gems",     "shop/gems",     "shop/gems6",    5499,  5200,  0, gem5200,   "5200 Gems"},
    {"Buy6500Gems",     "shop/gems",     "shop/gems7",    6499,  6500,  0, NONE,      "6500 Gems"},
    {"Buy11000Gems",    "shop/gems",     "shop/gems8",    9999, 11000,  0, gem11000,  "11000 Gems"},
    {"Buy14000Gems",    "shop/gems",     "shop/gems9",   11999, 14000,  0, NONE,      "14000 Gems"}};

// Deals 1, 3, 5 and 7, each in its two parts.
constexpr Product kFullPriceDeals[] = {
    {"BuyDeal1_1",      "starterPack",   "shop/pack1",     399,   275,  1, starter,   "Starter pack"},
    {"BuyDeal2_1",      "bestDeal",      "shop/pack2",     799,   600,  2, best,      "best deal"},
    {"BuyDeal1_3",      "goodDeal",      "shop/pack3",    1599,  1250,  4, great,     "Good Deal"},
    {"BuyDeal2_3",      "niceDeal",      "shop/pack4",    2999,  2600,  6, sweet,     "Nice Deal"},
    {"BuyDeal1_5",      "cheapestDeal",  "shop/pack1",     399,   300,  2, cheap,     "Cheapest Deal"},
    {"BuyDeal2_5",      "specialDeal",   "shop/pack5",    4999,  5500, 10, special,   "Special Deal"},
    {"BuyDeal1_7",      "awesomeDeal",   "shop/pack2",     599,   450,  3, awesome,   "Awesome Deal"},
    {"BuyDeal2_7",      "insaneDeal",    "shop/pack3",    1199,  1100,  4, insane,    "Insane Deal"}};

// The even deals, in the same order: the same at half price, under ids and labels of their own.
constexpr std::pair<const char*, const char*> kHalfPriceDeals[] = {
    {"BuyDeal1_2", "starter pack 50 Off"},  {"BuyDeal2_2", "best Deal 50 Off"},
    {"BuyDeal1_4", "Good Deal 50 Off"},     {"BuyDeal2_4", "Nice Deal 50 Off"},
    {"BuyDeal1_6", "Cheapest Deal 50 Off"}, {"BuyDeal2_6", "Special Deal 50 Off"},
    {"BuyDeal1_8", "Awesome Deal 50 Off"},  {"BuyDeal2_8", "Insane Deal 50 Off"}};
// clang-format on

// Half of a price that ends in 99, ending in 99 again: 3.99 becomes 1.99.
constexpr Product halfPrice(Product deal, std::pair<const char*, const char*> idAndLabel) {
  // The arithmetic is in whole cents: 399 becomes 400 / 2 - 1 = 199, and 1599 becomes 799. A price
  // that does not end in 99 would not come out ending in 99 either.
  deal.priceInCents = (deal.priceInCents + 1) / 2 - 1;
  // Id and label are replaced together. Term, picture, goods and item stay those of the full-price
  // deal, so the item alone does not tell the two prices apart. `deal` is a copy, which leaves the
  // table's row as it was.
  std::tie(deal.id, deal.label) = idAndLabel;
  return deal;
}

// Deal by deal, part by part.
constexpr auto kDeals = [] {
  // Each full-price row yields two products, so eight rows fill sixteen places: eight deals of two
  // parts.
  std::array<Product, 2 * std::size(kFullPriceDeals)> deals{};
  for (std::size_t i = 0; i < std::size(kFullPriceDeals); ++i) {
    // Two rows make up one full-price deal, and with its half-price twin it takes four places. Row
    // 5, the second part of deal 5, goes to 5 / 2 * 4 + 5 % 2 = 9.
    const std::size_t first = i / 2 * 4 + i % 2;
    deals[first] = kFullPriceDeals[i];
    // Two places on is the same part of the next deal, so row 5 also fills place 11, part 2 of
    // deal 6. One index reads both tables, so a row added, removed or moved in one needs the same
    // change in the other.
    deals[first + 2] = halfPrice(kFullPriceDeals[i], kHalfPriceDeals[i]);
  }
  return deals;
}();

// clang-format off
constexpr Product kPiggies[] = {
    {"BuyPiggy1", "Piggybank/piggyBankTitle1", "shop/piggy1", 299, 0, 0, smallPiggy,   ""},
    {"BuyPiggy2", "Piggybank/piggyBankTitle2", "shop/piggy2", 349, 0, 0, bigPiggy,     ""},
    {"BuyPiggy3", "Piggybank/piggyBankTitle3", "shop/piggy3", 399, 0, 0, biggerPiggy,  ""},
    {"BuyPiggy4", "Piggybank/piggyBankTitle4", "shop/piggy4", 499, 0, 0, biggestPiggy, ""}};
// clang-format on

}  // namespace

std::span<const Product> shopProducts() { return kShop; }

const Product& shopProduct(std::string_view id) {
  // The search goes by id because several rows share the item NONE. For an unknown id, find_if
  // returns the end, so the index passed on is the table's size, one past the last row.
  return at(kShop, std::ranges::find_if(kShop, [&](const Product& each) { return each.id == id; }) - kShop);
}

// Both numbers count from 1: deal 3, part 2 gives (3 - 1) * 2 + 2 - 1 = 5, which is "BuyDeal2_3".
// The part must be 1 or 2, since a 3 would land on the first part of the next deal without leaving
// the table.
const Product& dealProduct(int deal, int part) { return at(kDeals, (deal - 1) * 2 + part - 1); }

// Unlike deals, tiers count from 0: tier 0 is "BuyPiggy1" and tier 3 the last.
const Product& piggyProduct(int tier) { return at(kPiggies, tier); }

}  // namespace tessara
