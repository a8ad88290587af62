#pragma once

#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "rooms/hud/once_ever.h"

namespace tessara {

// The tutorial event "game_intro_N", and with it the new install's finer step, if there is one.
inline void logGameIntro(int number, int subEvent = 0) {
  analytics().LogFirebaseEvent_TutorialEvent(fmt::format("19_100{:02}", number), fmt::format("game_intro_{}", number),
                                             "1");
  if (subEvent > 0) analytics().LogFirebaseSubEvent_TutorialSubEvent(subEvent);
}

// Tells the logging hooks, once ever, that the onboarding has come this far.
inline void logTutorialMilestone(int number) {
  const std::string name = fmt::format("tutorial{:02}", number);
  if (!onceEver(name + "Event")) return;
  EventsHelper::LogEvent(name);
  FirebaseHelper::LogEventWithParameter("tutorialcomplete", number);
}

}  // namespace tessara
