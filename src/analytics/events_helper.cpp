/*
 * Registers the created helper as the shared persistent instance.
 */
#include "analytics/events_helper.h"

#include "core/framework/persistent.h"

namespace tessara {

void FirebaseHelper::onCreate() { becomePersistentInstance(instance, *this); }

}  // namespace tessara
