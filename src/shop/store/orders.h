#pragma once

#include "analytics/analytics_types.h"
#include "engine/base/signal.h"

namespace tessara {

struct Product;

// False when the device is offline or purchasing is not available.
bool canPlaceOrder();
// While set, coming back to the app brings no advert.
void holdAdvertsForOrder(bool hold);

// Each callback is told once whether the product was paid for. `settle` credits and logs; it runs whatever has become
// of the screen, so it must not refer to one, and however late the store answers. `done` then updates the screen, if
// that is still there; when the store has not answered within the longest wait, it is told of a failure at once.
void placeOrder(const Product& product, std::function<void(bool)> settle, Callback<bool> done);
// The removal of adverts, for a screen that logs the outcome itself.
void placeOrder(EStoreItemType pack, Callback<bool> done);

// Pays out a pack of gems and boosters, removes adverts, and logs each gain.
void creditPack(const Product& product);

}  // namespace tessara
