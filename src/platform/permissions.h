#pragma once

#include "engine/base/signal.h"

namespace tessara {

enum class Permission { Storage, Notifications };
// As on a phone, the second refusal is for good.
enum class PermissionStatus { NotRequested, Allowed, Denied, DeniedForGood, Pending, Blocked };

PermissionStatus permissionStatus(Permission permission);
inline bool hasPermission(Permission permission) { return permissionStatus(permission) == PermissionStatus::Allowed; }
// Neither granted nor still to be asked.
bool permissionRefusedForGood(Permission permission);
// Asks, unless that is settled, on a sheet with the buttons "Allow" and "Deny", and tells whether it is granted.
// Scripted as "permission": "cancel" denies, "fail" denies for good, and "block" is the phone's own veto.
void requestPermission(Permission permission, Callback<bool> answered = {});

}  // namespace tessara
