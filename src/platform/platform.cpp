#include "platform/platform.h"

#include "platform/outside.h"

namespace tessara {
namespace {
Platform* current = nullptr;
}

Platform::Platform(Settings settings, Outside&) : settings_(std::move(settings)) { current = this; }

Platform::~Platform() { current = nullptr; }

const Settings& settings() { return current->settings_; }

void scriptOutcome(Outside& outside, const std::string& service, const std::string& outcome) {
  outside.scriptedOutcomes[service].push_back(outcome);
}

}  // namespace tessara
