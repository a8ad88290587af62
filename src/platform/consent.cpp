/*
 * Derives the consent status from two values in device memory. Updating stores whether consent is
 * needed, and the form stores what the player chose. The form is passed over while the need is
 * unknown, so an update has to have succeeded first. Both report through the answer: empty when
 * nothing went wrong, otherwise a message.
 */
#include "platform/consent.h"

#include "engine/io/web.h"
#include "engine/ui/text.h"
#include "platform/device_memory.h"
#include "platform/outside.h"
#include "platform/service_task.h"
#include "platform/sheet.h"

namespace tessara::consent_service {
namespace {

// Each is absent until it is known.
constexpr const char* kNeeded = "consentNeeded";
// A refusal is stored as false, which differs from absent: the player has answered.
constexpr const char* kGiven = "consentGiven";

}  // namespace

Status status() {
  if (asBool(deviceMemory().recall(kGiven))) return Status::Obtained;
  const Json& needed = deviceMemory().recall(kNeeded);
  if (needed.is_null()) return Status::Unknown;
  return asBool(needed) ? Status::Required : Status::NotRequired;
}

std::string statusName() {
  // Indexed by the value of Status, so the order must follow the enum.
  constexpr const char* kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
  return kNames[static_cast<int>(status())];
}

bool privacyOptionsRequired() { return asBool(deviceMemory().recall(kNeeded)); }

void update(Answer answer) {
  answerLater("consent", [answer](const std::string& outcome) {
    if (outcome == "fail" || !web().reachable()) return answer("The consent information could not be fetched");
    // Once needed, it stays needed, because the stored value is part of the new one. Outside the
    // simulation it is needed whatever the outcome.
    deviceMemory().remember(kNeeded, outcome == "required" || privacyOptionsRequired() || !outside().simulated);
    answer("");
  });
}

void showFormIfRequired(Answer answer) {
  answerLater("consent-form", [answer](const std::string& outcome) {
    if (outcome == "fail") return answer("The consent form could not be loaded");
    // The status stays Required after a refusal, so without the check for a stored choice the form
    // would return every time.
    if (status() != Status::Required || !deviceMemory().recall(kGiven).is_null()) return answer("");
    // The choice is stored before answering, so a status read in the answer is up to date.
    const auto choose = [answer](bool given) { return [=] { deviceMemory().remember(kGiven, given), answer(""); }; };
    Sheet& sheet = Sheet::show({"icons/video", "platform/consentTitle", "platform/consentMessage"});
    sheet.detail().setTerm("platform/consentQuestion");
    sheet.addChoice("Refuse adverts", "platform/refuse", choose(false));
    // Backing out answers nothing, so the form comes again at the next launch.
    sheet.addDismissal("Decide later", "common/later", [answer] { answer(""); });
    sheet.addChoice("Accept adverts", "platform/allow", choose(true));
  });
}

// The need is kept, so where consent is needed the status goes back to Required and the form can
// come again.
void reset() { deviceMemory().remember(kGiven, nullptr); }

}  // namespace tessara::consent_service
