/*
 * Gives the program its accessors to one launch's services through a pointer to the living
 * Platform, set in the constructor and cleared in the destructor. The accessors follow it
 * unchecked, so they may be called only in between, and two Platforms must not overlap.
 * scriptOutcome() works on the Outside it is given, so it can queue outcomes before a launch.
 */
#include "platform/platform.h"

#include "engine/base/strings.h"
#include "platform/notifications.h"
#include "platform/outside.h"

namespace tessara {
namespace {
Platform* current = nullptr;

const std::vector<std::string> kTaskOutcomes = {"ok", "delay", "late", "fail", "cancel", "never"};
// The outcomes that scriptOutcome() accepts for each service. A new service name needs an entry
// here before it can be scripted.
const std::map<std::string, std::vector<std::string>> kOutcomes = {
    {"ab", kTaskOutcomes},
    {"analytics", kTaskOutcomes},
    {"attribution", kTaskOutcomes},
    {"recording", {"ok", "fail"}},
    {"advert", kTaskOutcomes},
    {"advert-load", {"ok", "delay", "late", "fail", "never"}},
    {"advert-partner", {"ok", "fail"}},
    {"consent", {"ok", "required", "delay", "late", "fail", "never"}},
    {"consent-form", {"ok", "delay", "late", "fail", "never"}},
    {"payment", kTaskOutcomes},
    {"sign-in", kTaskOutcomes},
    {"auth", kTaskOutcomes},
    {"social", kTaskOutcomes},
    {"cloud-put", kTaskOutcomes},
    {"cloud-get", kTaskOutcomes},
    {"cloud-delete", kTaskOutcomes},
    {"permission", {"ok", "delay", "late", "fail", "cancel", "block", "never"}},
    {"notification", {"ok", "open"}},
    {"storage", {"ok", "low", "full"}},
};
}  // namespace

Platform::Platform(Settings settings, Outside& outside) : settings_(std::move(settings)), outside_(outside) {
  // Comes first because latestDelivered() below reaches deviceMemory() through this pointer. The
  // members are built earlier still, so their constructors must not use the accessors.
  current = this;
  // Worked out once, so a notification delivered during the launch does not change the answer.
  if (outside.takeOutcome("notification") == "open") openingNotification_ = notification_service::latestDelivered();
}

Platform::~Platform() { current = nullptr; }

const Settings& settings() { return current->settings_; }
Outside& outside() { return current->outside_; }
AbService& abService() { return current->ab_; }
DeviceMemory& deviceMemory() { return current->memory_; }
std::optional<int> openingNotificationId() { return current->openingNotification_; }

// Both checks come before the push, so a rejected outcome leaves the queue as it was. Scripting
// "fail" and then "ok" gives them to the next two calls in that order.
void scriptOutcome(Outside& outside, const std::string& service, const std::string& outcome) {
  if (!kOutcomes.contains(service)) {
    std::vector<std::string> names;
    for (const auto& each : kOutcomes) names.push_back(each.first);
    throw std::invalid_argument("the services are " + join(names, ", "));
  }
  const auto& outcomes = kOutcomes.at(service);
  if (std::ranges::count(outcomes, outcome) == 0)
    throw std::invalid_argument("the outcomes of " + service + " are " + join(outcomes, ", "));
  outside.scriptedOutcomes[service].push_back(outcome);
}

}  // namespace tessara
