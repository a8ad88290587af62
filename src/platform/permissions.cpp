/*
 * Settles permissions and keeps each answer in deviceMemory() as the number of its
 * PermissionStatus, so reordering that enum would change the meaning of what is stored.
 * requestPermission() marks the question as pending, ask() runs in a later frame, and its settle()
 * clears the mark, remembers the status and answers the caller.
 */
#include "platform/permissions.h"

#include <set>

#include "engine/ui/text.h"
#include "platform/device_memory.h"
#include "platform/service_task.h"
#include "platform/sheet.h"

namespace tessara {
namespace {

using enum PermissionStatus;

// Not remembered: a question cut off by a kill is simply asked again.
std::set<Permission> pending;
const ResetAtLaunch statics{pending};

std::string nameOf(Permission permission) { return permission == Permission::Storage ? "storage" : "notifications"; }

// A stored 3, for instance, reads back as DeniedForGood.
PermissionStatus remembered(Permission permission) {
  return static_cast<PermissionStatus>(asInt(deviceMemory().recall(nameOf(permission) + "Permission")));
}

void ask(Permission permission, const std::string& outcome, Callback<bool> answered) {
  const auto settle = [=](PermissionStatus status) {
    pending.erase(permission);
    deviceMemory().remember(nameOf(permission) + "Permission", static_cast<int>(status));
    answered(status == Allowed);
  };
  const PermissionStatus before = remembered(permission);
  // Looked up only now, so an answer given since the request is passed on without another sheet.
  // Denied is let through because it may be asked once more.
  if (before != NotRequested && before != Denied) return settle(before);
  if (outcome == "fail") return settle(DeniedForGood);
  if (outcome == "block") return settle(Blocked);
  Sheet& sheet = Sheet::show({"icons/phone", "platform/permissionTitle", "platform/permissionMessage"});
  sheet.detail().setTerm("platform/" + nameOf(permission) + "Question");
  // With `before` at NotRequested this gives Denied, and with Denied it gives DeniedForGood.
  sheet.addDismissal("Deny", "platform/refuse", [=] { settle(before == Denied ? DeniedForGood : Denied); });
  sheet.addChoice("Allow", "platform/allow", [=] { settle(Allowed); });
  if (outcome == "cancel") sheet.dismiss();
}

}  // namespace

PermissionStatus permissionStatus(Permission permission) {
  return pending.contains(permission) ? Pending : remembered(permission);
}

bool permissionRefusedForGood(Permission permission) {
  return remembered(permission) == DeniedForGood || remembered(permission) == Blocked;
}

void requestPermission(Permission permission, Callback<bool> answered) {
  // A settled permission is not marked, so its real status stays visible while the answer is on
  // its way.
  if (!hasPermission(permission) && !permissionRefusedForGood(permission)) pending.insert(permission);
  answerLater("permission", [=](const std::string& outcome) { ask(permission, outcome, answered); });
}

}  // namespace tessara
