#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace tessara {

// Hooks that mark the game's buttons, rewards and level ends for a further analytics service. None is connected.
class EventsHelper {
 public:
  enum class AllRewardSources {
    DAILY_LOGIN,
    FURNITURE_BONUS,
    IN_APP,
    ROOM_COMPLETE,
    EXTRA_WORDS,
    BUY_IN_WORD_GAME,
    DAILY_DEALS,
    RETURNING_USER
  };

  static void LogEvent(std::string_view /*name*/) {}
  static void LogEvent(std::string_view /*name*/, const std::map<std::string, std::string>& /*parameters*/) {}
  static void LogEventGA(std::string_view /*name*/) {}
  static void LogResourcesEventSink(std::string_view /*item*/, int /*amount*/) {}
  static void LogResourcesEventSource(std::string_view /*item*/, int /*amount*/, AllRewardSources) {}
  static void LogProgressionEventStart() {}
  static void LogProgressionEventComplete() {}
  static void LogProgressionEventFail() {}
};

// The named-event hooks, likewise unconnected. They need no instance: `FirebaseHelper::LogEvent("name")`.
class FirebaseHelper : public Component {
 public:
  static inline Ref<FirebaseHelper> instance;

  static void LogEvent(std::string_view /*name*/) {}
  static void LogEventWithParameter(std::string_view /*name*/, std::string_view /*parameter*/) {}
  static void LogEventWithParameter(std::string_view /*name*/, int /*parameter*/) {}
  static void LogEventWithCustomParameter(std::string_view /*name*/, std::string_view /*parameter*/, int /*value*/) {}

 private:
  void onCreate() override;
};

}  // namespace tessara
