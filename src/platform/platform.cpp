#include "platform/platform.h"

#include "engine/base/strings.h"
#include "platform/outside.h"

namespace tessara {
namespace {
Platform* current = nullptr;

const std::vector<std::string> kTaskOutcomes = {"ok", "delay", "fail", "cancel", "never"};
const std::map<std::string, std::vector<std::string>> kOutcomes = {
    {"ab", kTaskOutcomes},
    {"analytics", kTaskOutcomes},
    {"attribution", kTaskOutcomes},
    {"recording", {"ok", "fail"}},
};
}  // namespace

Platform::Platform(Settings settings, Outside& outside) : settings_(std::move(settings)), outside_(outside) {
  current = this;
}

Platform::~Platform() { current = nullptr; }

const Settings& settings() { return current->settings_; }
Outside& outside() { return current->outside_; }
AbService& abService() { return current->ab_; }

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
