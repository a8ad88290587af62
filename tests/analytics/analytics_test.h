#pragma once

#include "analytics/analytics_handler.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "support/game_test.h"

namespace tessara {

// The real game, with ways to read what it tells the analytics services.
class AnalyticsTest : public GameTest {
 protected:
  static constexpr int kCommonParameters = 13;

  void launchUntilReady() {
    game.launch();
    game.waitUntil([] { return analytics().IsInitialised(); }, "analytics");
  }

  // Launches, and leaves the player in the story list with no events pending.
  void settle() {
    launchUntilReady();
    game.wait(15);
    analytics().SetStoryPanelType(EStoryPanelType::clients);
    analytics().SetGamePanelType(EGamePanelType::NONE);
    analytics().SetGamePanelType(EGamePanelType::story);
    analytics().LogFirebaseEvent_Impression("panel");
    game.events();
  }

  // The event's name and its own parameters in order: "sink a=1 b=2".
  static std::string summary(const Json& event) {
    std::string text = event["name"];
    int index = 0;
    for (const auto& [name, value] : event["parameters"].items())
      if (index++ >= kCommonParameters) text += " " + name + "=" + value.get<std::string>();
    return text;
  }

  std::vector<Json> eventsNamed(const std::string& name) {
    auto events = game.events();
    std::erase_if(events, [&](const Json& event) { return event["name"] != name; });
    return events;
  }

  Json last() {
    const auto events = game.events();
    return events.empty() ? Json{{"name", "nothing"}, {"parameters", Json::object()}} : events.back();
  }
  std::string lastValue(const std::string& parameter) { return textOf(last()["parameters"], parameter); }

  std::vector<Json> callsTo(const std::string& service) {
    std::vector<Json> calls;
    for (const auto& line : linesOf(readFile(game.app.outside.servicesFolder / (service + ".jsonl")).value_or("")))
      calls.push_back(parseJson(line));
    return calls;
  }
};

}  // namespace tessara
