#pragma once

#include "analytics/analytics_types.h"
#include "engine/fwd.h"

namespace tessara {

// False when the device is offline or purchasing is not available.
bool canPlaceOrder();
// `done` is called once, with whether the pack was paid for.
void placeOrder(EStoreItemType pack, Callback<bool> done);

}  // namespace tessara
