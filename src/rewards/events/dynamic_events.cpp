/*
 * Runs the live events against a clock that is read from the network once and then advanced by a
 * one-second tick. Starting up is a chain: GetInternetTime sets the clock, ProcessJson loads the
 * events, and the two Select methods choose the current and the upcoming event and announce them
 * through the static signals. Later changes come from wins, from a return out of the background
 * and from callers asking for the remaining times. Counts and flags are kept in the store under
 * keys made from an event's start. The unlimited-lives window is separate and is measured on the
 * device's clock.
 */
#include "rewards/events/dynamic_events.h"

#include "core/adapters/small_widgets.h"
#include "core/framework/persistent.h"
#include "core/state/game_constants.h"
#include "core/time/web_clock.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "engine/io/clock.h"
#include "engine/io/resources.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "rewards/events/event_progress.h"
#include "rewards/events/events_dialog.h"
#include "rewards/events/events_manager.h"
#include "rooms/screen/ui_manager.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/lives/energy_manager.h"

namespace tessara {
namespace {

using enum EventKind;

constexpr int kUsualRefillMinutes = 30, kEventRefillMinutes = 15, kNearbyDays = 3;
constexpr StoredText kUnlimitedLivesEnd{"UnlimitedLivesEndTime"};

const ResetAtLaunch statics{DynamicEvents::Success, DynamicEvents::OnEnd, DynamicEvents::SuccessNearby,
                            DynamicEvents::OnEndNearby};

std::string clockText(int hours, TimeSpan span) {
  return fmt::format("{:02}:{:02}:{:02}", hours, span.minutes(), span.seconds());
}

// The whole hours, past 24 too.
std::string hoursText(TimeSpan span) {
  // An end that has passed reads 00:00:00. A span of one day, 2 hours, 3 minutes and 4 seconds
  // reads 26:03:04.
  span = std::max(span, TimeSpan{});
  return clockText(static_cast<int>(span.totalHours()), span);
}

// Either side may be absent, for instance when no room is on screen, so each is updated only if it
// exists.
void setFastRefill(bool fast) {
  if (auto& lives = EnergyManager::Instance)
    lives->energyUpdateTimeInMinutes = fast ? kEventRefillMinutes : kUsualRefillMinutes;
  if (auto& room = UIManager::instance) room->UpdateLifeBar(fast);
}

bool isPointless(const EventData& event) {
  return event.kind() == DoubleHearts && GameConstants::HeartForeverPurchased == 1;
}

// The address is taken by value because the routine outlives the call that starts it. The answer
// is written only at the end, so the caller's object has to live until then; the callers here
// await the routine and keep it in their own frame.
Routine fetch(std::string address, WebResponse* answer) {
  const WebRequest request = web().get(settings().resolve(address));
  co_await until([&] { return request.done(); });
  *answer = request.response();
}

}  // namespace

void DynamicEvents::onCreate() { becomePersistentInstance(instance, *this); }

void DynamicEvents::onFirstFrame() {
  if (!activeEvents) return;
  start(GetInternetTime());
  // Set after the routine is started, yet in time: it is first read when events are selected,
  // several waits later. It is not refreshed afterwards, so levels won during this launch do not
  // open an event with a higher requirement.
  currentLevel = GameConstants::NormalLevel;
  GetTimeRemainingUnlimitedLives();
}

Routine DynamicEvents::GetInternetTime() {
  std::string text;
  if (useLocalServerDateTime) {
    // The first answer may come from a cache on the way.
    WebResponse answer;
    for (int request = 0; request < 2; ++request) co_await fetch(settings().serverTimeAddress, &answer);
    if (answer.ok()) text = trim(answer.body);
  } else {
    const WebClockFetch clock;
    co_await clock.finished();
    text = clock.header();
  }
  logInfo("received time {}", text);

  const auto time = deviceClock().parseToUtc(text);
  receivedTimeFromInternet = time.has_value();
  // A text that cannot be read as a time leads to another attempt five seconds later, and so on
  // until one succeeds.
  if (!time) co_return after(5, [this] { TryGetTimeDelayed(); });
  // Even with the local time chosen, a readable answer from the network is needed to get this far.
  currentInternetTime = useLocalTime ? deviceClock().localNow() : *time;
  // The tick and the loading are set up once. A second tick would move the clock two seconds for
  // each real one.
  if (std::exchange(callOnce, true)) co_return;
  invokeRepeating("AddTime", 1, 1, [this] { AddTime(); });
  start(ProcessJson());
}

// Game time, and the one-second tick with it, stands still in the background: the clock catches up with real time,
// and what ended meanwhile goes.
void DynamicEvents::onPause(bool paused) {
  const double now = deviceClock().realTime();
  if (paused) {
    awayAt = now;
    return;
  }
  // Taking the mark away means that a return without a matching pause changes nothing.
  const auto since = std::exchange(awayAt, std::nullopt);
  if (!since || !receivedTimeFromInternet) return;
  // Leaving at 100 and returning at 460 adds 360 seconds; a negative difference adds none, so the
  // clock does not run backwards. This has to come before DropEnded, which compares against the
  // new time.
  currentInternetTime = currentInternetTime.addSeconds(std::max(0.0, now - *since));
  DropEnded();
  checkedEndTime = false;  // the unlimited window is read again, in the zone it was written in
  GetTimeRemainingUnlimitedLives();
}

// As a launch would not select them: an ended event stops running, and one that was to come and has been and gone
// no longer comes.
void DynamicEvents::DropEnded() {
  // The dereference relies on eventIsRunning going together with a filled currentEvent, as
  // eventIsNearby does with nearbyEvent. Keep each pair in step. The ended event itself stays in
  // currentEvent, so its remaining time can still be asked for.
  if (eventIsRunning && currentInternetTime >= currentEvent->endDateTime) {
    if (currentEvent->kind() == DoubleHearts) setFastRefill(false);
    eventIsRunning = false;
    OnEnd();
  }
  if (eventIsNearby && currentInternetTime >= nearbyEvent->endDateTime) {
    eventIsNearby = false;
    nearbyEvent.reset();
    OnEndNearby();
  }
  if (!eventIsRunning && !eventIsNearby) SelectNearbyEvent();
}

void DynamicEvents::AddTime() {
  currentInternetTime = currentInternetTime.addSeconds(1);
  // Checking on each tick clears the temporary endless hearts soon after the window closes, even
  // if no widget asks for the time.
  if (unlimitedHeartsRunning) GetTimeRemainingUnlimitedLives();
}

Routine DynamicEvents::ProcessJson() {
  std::string jsonString;
  if (onlineData) {
    WebResponse answer;
    co_await fetch(settings().eventsDataURL, &answer);
    // A failed download is logged and leaves the text empty, so there are no events to select for
    // the rest of the launch.
    isOnline = answer.ok();
    if (isOnline)
      jsonString = answer.body;
    else
      logError("ERROR: {}", answer.error());
  } else {
    isOnline = true;
    jsonString = resources().require("events/EventsData.json");
  }
  co_await seconds(0.1);
  eventsData = readEvents(jsonString);
  SelectCurrentEvent();
  if (!eventIsRunning) SelectNearbyEvent();
}

// The last event of the file that qualifies is the current one.
void DynamicEvents::SelectCurrentEvent() {
  for (const EventData& event : eventsData) {
    // Both ends are exclusive: an event does not yet qualify at the exact second of its start.
    if (currentInternetTime <= event.startDateTime || currentInternetTime >= event.endDateTime) continue;
    if (currentLevel < event.minRequiredLevel) continue;
    ResumeGiftBoxLevel(event);
    if (isPointless(event)) return;
    currentEvent = event;
    // The flag is read through currentEvent, so the event has to be assigned first.
    eventIsRunning = EventComplete() != 1;
    if (!eventIsRunning) return currentEvent.reset();
    // Starting both counts equal means that cards from earlier launches do not count as newly won.
    lastCompletedLevels = completedLevels = store().getInt(event.key());
    // Handlers run at once and may read the event and its counts, which is why these are filled in
    // before.
    Success();
    if (Joined(DoubleHearts)) setFastRefill(true);
  }
}

void DynamicEvents::ResumeGiftBoxLevel(const EventData& event) const {
  if (event.kind() == GiftBox && GameConstants::isPlayingEventLevel == 1 && EventAccepted() == 1 &&
      GameConstants::MiddleOfGame == 1)
    KivoGameLevelManager::Instance->BeginEventLevel(saturatingAdd(store().getInt(event.key()), 1), "GiftBoxEvent");
}

void DynamicEvents::SelectNearbyEvent() {
  for (const EventData& event : eventsData) {
    const TimeSpan wait = event.startDateTime - currentInternetTime;
    // The wait must be above zero and below three days: 2 days and 23 hours qualifies, exactly 3
    // days does not. As with the current event, a later match replaces an earlier one.
    if (wait <= TimeSpan{} || wait >= TimeSpan::fromDays(kNearbyDays) || currentLevel < event.minRequiredLevel)
      continue;
    if (isPointless(event)) return;
    eventIsNearby = true;
    nearbyEvent = event;
    SuccessNearby();
  }
}

// Without an event the answer is 0, the same as for a flag that was never set, so callers need not
// check first.
int DynamicEvents::Flag(const std::optional<EventData>& event, const std::string& name) {
  return event && !event->eventName.empty() ? store().getInt(event->key(name)) : 0;
}

void DynamicEvents::SetFlag(const std::optional<EventData>& event, const std::string& name, int value) {
  if (event) store().setInt(event->key(name), value);
}

std::string DynamicEvents::RewardFlag(int levelNum) const {
  // The flag is named by the gift's level, not its position: position 1 with a gift at level 6
  // gives "6RewardAccepted". Reordering gifts in the file therefore keeps what was paid. With no
  // current event, value() throws, so ask about gifts only while there is one.
  return fmt::format("{}RewardAccepted", at(currentEvent.value().eventRewards, levelNum).rewardAtLevel);
}

void DynamicEvents::MarkClicked() {
  if (eventIsRunning) SetFlag(currentEvent, "EventClickedCurrent", 1);
  if (eventIsNearby) SetFlag(nearbyEvent, "EventClickedNearby", 1);
}

bool DynamicEvents::Playable() const {
  // The time is compared as well because the tick moves the clock without clearing eventIsRunning.
  return eventIsRunning && currentInternetTime < currentEvent->endDateTime && EventComplete() != 1;
}

std::optional<int> DynamicEvents::DueGiftLevel() const {
  std::optional<int> due;
  if (!eventIsRunning || EventAccepted() != 1) return due;
  for (int gift = 0; gift < countOf(currentEvent->eventRewards); ++gift) {
    const int level = currentEvent->eventRewards[gift].rewardAtLevel;
    // Gifts may be listed in any order. With gifts at 2, 6 and 12, seven wins and the first one
    // paid, 2 is skipped as paid, 12 as not reached, and 6 is returned.
    if (level <= completedLevels && GetRewardAccepted(gift) == 0) due = std::min(level, due.value_or(level));
  }
  return due;
}

void DynamicEvents::CountWin(bool eventLevel) {
  // Gift boxes count event levels, while cards and birthday count ordinary ones; double hearts
  // counts neither.
  const bool wanted = eventLevel ? Joined(GiftBox) : Joined(StackCards) || Joined(Birthday);
  if (!wanted || !Playable()) return;
  // lastCompletedLevels is left alone, so the gap between the two counts tells which cards are
  // still to be revealed.
  completedLevels = saturatingAdd(store().getInt(currentEvent->key()), 1);
  store().setInt(currentEvent->key(), completedLevels);
}

void DynamicEvents::AcceptEvent() {
  if (!currentEvent) return;
  EventsDialog* dialog = scenes().find<EventsDialog>();
  // Has to come before the flag is set, since it tests for the first acceptance.
  if (dialog && EventAccepted() == 0) dialog->startButtonImage->node().require<Animator>().setEnabled(true);
  SetFlag(currentEvent, "EventAccepted", 1);
  if (dialog) dialog->Refresh();
  if (currentEvent->kind() != DoubleHearts) return;
  EnergyManager::Instance->ClampTimer(kEventRefillMinutes);
  setFastRefill(true);
}

void DynamicEvents::ForceEndEvent() {
  if (!std::exchange(forceEndEvent, false)) return;
  OnEnd();
  eventIsRunning = false;
}

std::string DynamicEvents::GetRemainingTime() {
  if (!receivedTimeFromInternet || !currentEvent) return "";
  const TimeSpan span = currentEvent->endDateTime - currentInternetTime;
  if (span < TimeSpan{} && currentEvent->kind() == DoubleHearts) setFastRefill(false);
  return hoursText(span);
}

std::string DynamicEvents::GetNearbyEventTime() {
  if (!receivedTimeFromInternet || !nearbyEvent) return "";
  const TimeSpan span = nearbyEvent->startDateTime - currentInternetTime;
  if (span < TimeSpan{} && eventIsNearby) {
    OnEndNearby();
    eventIsNearby = false;
    // If another event is running it stays current. Otherwise the upcoming one moves over and is
    // announced, so a widget that merely shows the countdown also starts the event.
    if (!std::exchange(eventIsRunning, true)) {
      currentEvent = std::exchange(nearbyEvent, std::nullopt);
      Success();
    }
  }
  return hoursText(span);
}

void DynamicEvents::StartUnlimitedLives(int minutes) {
  // Counted from now, so a new window replaces whatever was left of an earlier one.
  const DateTime end = deviceClock().utcNow().addMinutes(minutes);
  kUnlimitedLivesEnd = deviceClock().stamp(end);
  GameConstants::HeartForeverTemporary = 1;
  // The lives, and their bar in the room, go by their own manager's window.
  EnergyManager::Instance->ActivateInfiniteLife(end);
  // Both flags need resetting: an expired window has turned checking off, and the end time would
  // otherwise be the one read before.
  shouldBeChecking = true;
  checkedEndTime = false;
  GetTimeRemainingUnlimitedLives();
}

std::string DynamicEvents::GetTimeRemainingUnlimitedLives() {
  if (!shouldBeChecking) return "";
  if (!std::exchange(checkedEndTime, true))
    endTime = deviceClock().parseToLocal(kUnlimitedLivesEnd.get()).value_or(endTime);
  const TimeSpan rest = endTime - deviceClock().localNow();
  // Once the time has run out both flags drop, and later calls return at the top until a new
  // window is started. A rest of exactly zero still counts as open.
  shouldBeChecking = unlimitedHeartsRunning = rest >= TimeSpan{};
  if (unlimitedHeartsRunning) return hoursText(rest);
  GameConstants::HeartForeverTemporary = 0;
  return "";
}

// Lets the word game report a win without knowing the service; where none exists the win is simply
// not counted.
void countWinForLiveEvent(bool eventLevel) {
  if (auto& events = DynamicEvents::instance) events->CountWin(eventLevel);
}

bool InfoButton::DoubleHeartsRunning() {
  return DynamicEvents::instance && DynamicEvents::instance->Running(DoubleHearts);
}

void buildEventServices(Node& root) {
  root.addChild("DynamicEvents").add<DynamicEvents>();
  root.addChild("EventsManager").add<EventsManager>();
}

}  // namespace tessara
