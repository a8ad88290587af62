#pragma once

#include <optional>

#include "engine/fwd.h"
#include "rewards/events/event_data.h"

namespace tessara {

// The live-events service. Once in a launch it takes a trusted time, loads the events file and decides which event
// runs and which comes next. It also keeps the unlimited-lives window that event gifts open.
class DynamicEvents : public Component {
 public:
  static inline Ref<DynamicEvents> instance;
  static inline Signal<> Success, OnEnd, SuccessNearby, OnEndNearby;

  bool activeEvents = true;
  bool onlineData = true;                            // off: the built-in copy of the events file
  bool useLocalServerDateTime = false;               // the host's time file in place of a date header
  bool useLocalTime = false, forceEndEvent = false;  // for testers

  bool isOnline = false;  // the events text was obtained
  bool eventIsRunning = false, eventIsNearby = false;
  std::optional<EventData> currentEvent, nearbyEvent;
  int completedLevels = 0;
  int lastCompletedLevels = 0;  // as far as the cards have shown
  bool showIntro = false, showWin = false;

  bool Running(EventKind kind) const { return eventIsRunning && currentEvent->kind() == kind; }
  bool Joined(EventKind kind) const { return Running(kind) && EventAccepted() == 1; }
  // An event stays current after its end or its last gift, but can no longer be joined or played.
  bool Playable() const;

  int EventAccepted() const { return Flag(currentEvent, "EventAccepted"); }
  int EventComplete() const { return Flag(currentEvent, "EventComplete"); }
  int EventClickedCurrent() const { return Flag(currentEvent, "EventClickedCurrent"); }
  int EventClickedNearby() const { return Flag(nearbyEvent, "EventClickedNearby"); }
  void MarkComplete() { SetFlag(currentEvent, "EventComplete", 1); }
  void MarkClicked();
  // `levelNum` is a position in the current event's gifts.
  int GetRewardAccepted(int levelNum) const { return Flag(currentEvent, RewardFlag(levelNum)); }
  void AcceptReward(int levelNum, int value) { SetFlag(currentEvent, RewardFlag(levelNum), value); }
  // The lowest count that has been reached and whose gift is not paid yet.
  std::optional<int> DueGiftLevel() const;

  void AcceptEvent();
  void ForceEndEvent();
  void CountWin(bool eventLevel);

  // Asking for these is also what ends the faster refill, and starts the upcoming event.
  std::string GetRemainingTime();
  std::string GetNearbyEventTime();

  void StartUnlimitedLives(int minutes);
  // Empty when no window is open.
  std::string GetTimeRemainingUnlimitedLives();

 private:
  static int Flag(const std::optional<EventData>& event, const std::string& name);
  static void SetFlag(const std::optional<EventData>& event, const std::string& name, int value);
  std::string RewardFlag(int levelNum) const;

  void onCreate() override;
  void onFirstFrame() override;
  void onPause(bool paused) override;
  void DropEnded();
  Routine GetInternetTime();
  void TryGetTimeDelayed() { start(GetInternetTime()); }
  void AddTime();
  Routine ProcessJson();
  void SelectCurrentEvent();
  void SelectNearbyEvent();
  void ResumeGiftBoxLevel(const EventData& event) const;

  int currentLevel = 0;
  std::vector<EventData> eventsData;
  bool receivedTimeFromInternet = false, callOnce = false;
  DateTime currentInternetTime;
  std::optional<double> awayAt;  // real time when the game went to the background

  bool unlimitedHeartsRunning = false, checkedEndTime = false, shouldBeChecking = true;
  DateTime endTime;  // on the device's clock
};

// The persistent "DynamicEvents" and "EventsManager".
void buildEventServices(Node& root);

}  // namespace tessara
