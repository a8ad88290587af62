#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace tessara {

// The gift that a live event pays at one count of won levels.
struct AllRewards {
  int rewardAtLevel = 0, rewardGems = 0, rewardCoins = 0;
  int rewardBoosterGloves = 0, rewardBoosterHammer = 0, rewardBoosterFirework = 0;
  int rewardLives = 0;  // never credited, like the flag below
  bool is2XLivesEvent = false;
  int unlimitedLivesTime = 0;  // minutes
};

enum class EventKind { DoubleHearts, GiftBox, StackCards, Birthday, Unknown };

// What the game itself knows of an event. A name in the events file only picks one of these.
struct KnownEvent {
  EventKind kind;
  const char* name;
  const char* picture;
  const char* titleTerm;
  const char* rulesTerm;
  const char* cardPicture;
  std::array<int, 3> giftLevels;
};
const KnownEvent& knownEvent(EventKind kind);

// One event of the events file.
struct EventData {
  std::string eventName;
  int minRequiredLevel = 0;
  bool status = false;                  // nothing acts on it
  DateTime startDateTime, endDateTime;  // UTC
  std::vector<AllRewards> eventRewards;

  EventKind kind() const;
  // An event's stored values go by its start, so that each run of it begins afresh.
  std::string key(const std::string& suffix = "") const { return startDateTime.format() + suffix; }
};

// Missing entries are skipped, and a text that does not parse gives no events.
std::vector<EventData> readEvents(std::string_view text);

}  // namespace tessara
