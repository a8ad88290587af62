#pragma once

#include <span>
#include <string_view>

#include "analytics/analytics_types.h"

namespace tessara {

// Something sold for money.
struct Product {
  const char* id;
  const char* term;
  const char* picture;
  int priceInCents;
  int gems;             // a piggy bank pays what it holds instead
  int boosters;         // of each of the three kinds
  EStoreItemType item;  // NONE sends no purchase event
  const char* label;    // for the logging hooks
};

std::span<const Product> shopProducts();
// Throws for an unknown id.
const Product& shopProduct(std::string_view id);
// Deals count from 1 to 8 and parts from 1 to 2. An even deal is the one before it at half price.
const Product& dealProduct(int deal, int part);
const Product& piggyProduct(int tier);

}  // namespace tessara
