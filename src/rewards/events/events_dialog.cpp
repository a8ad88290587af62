/*
 * Keeps the HUD entry for live events in step with DynamicEvents and opens the event screen from
 * it. Signals set the picture, name and marks when an event arrives or ends, while onFrame
 * refreshes the time and decides whether the entry is visible. The screen opens on a tap, or from
 * a repeating check that finds new cards or an unpaid gift. The choice of face travels in showWin
 * on DynamicEvents, where the event screen reads it.
 */
#include "rewards/events/events_dialog.h"

#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "rewards/events/dynamic_events.h"
#include "rewards/events/ui.h"
#include "rooms/screen/ui_manager.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using enum EventKind;

DynamicEvents& events() { return *DynamicEvents::instance; }

void openEventScreen(bool showWin) {
  // The flags are written after this test, so a repeated request cannot change the face of a
  // screen that is already open or still loading.
  if (UI::instance || scenes().isLoading("EventsUI")) return;
  events().showIntro = false;
  events().showWin = showWin;
  scenes().loadAdditive("EventsUI");
}

}  // namespace

void EventsDialog::onEnable() {
  DynamicEvents::Success.add(*this, &EventsDialog::OnSuccess);
  DynamicEvents::OnEnd.add(*this, &EventsDialog::OnEnd);
  DynamicEvents::SuccessNearby.add(*this, &EventsDialog::OnSuccessNearby);
  DynamicEvents::OnEndNearby.add(*this, &EventsDialog::OnEndNearby);
  // The events may have arrived while the HUD was away.
  if (started) Refresh();
}

void EventsDialog::onDisable() {
  for (Signal<>* signal :
       {&DynamicEvents::Success, &DynamicEvents::OnEnd, &DynamicEvents::SuccessNearby, &DynamicEvents::OnEndNearby})
    signal->remove(this);
}

void EventsDialog::onFirstFrame() {
  // started stays false here, so a later onEnable does not call Refresh, which needs the instance.
  if (!DynamicEvents::instance) return setActive(false);
  started = true;
  Refresh();
  invokeRepeating("ShowWin", 1, 0.5, [this] { ShowWinWhenClear(); });
}

void EventsDialog::Refresh() {
  notification->setActive(false);
  eventImage->setActive(false);
  eventShine->setActive(false);
  // The order matters if both flags are set: the upcoming event then takes the picture and name,
  // and the Play button's mark keeps the running event's.
  OnSuccess();
  OnSuccessNearby();
}

void EventsDialog::ShowEvent(const EventData& event, bool seen) {
  const KnownEvent& known = knownEvent(event.kind());
  theme::say(*eventNameText, known.kind == Unknown ? theme::literal(event.eventName) : theme::Words(known.titleTerm));
  eventImage->picture = known.picture;
  eventImage->setActive(true);
  notification->setActive(!seen);
}

void EventsDialog::OnSuccess() {
  if (!events().eventIsRunning) return;
  ShowEvent(*events().currentEvent, events().EventClickedCurrent() == 1);
  eventShine->setActive(true);
  if (auto& room = UIManager::instance; room && events().Joined(DoubleHearts)) room->UpdateLifeBar(true);
  // Copies what ShowEvent has just set, so it must come after that call. addEventMark must have
  // filled startButtonImage by then.
  startButtonImage->picture = eventImage->picture;
}

void EventsDialog::OnSuccessNearby() {
  if (!events().eventIsNearby) return;
  ShowEvent(*events().nearbyEvent, events().EventClickedNearby() == 1);
  eventShine->setActive(false);
}

void EventsDialog::OnEnd() {
  if (UI::instance) UI::instance->setActive(false);
  // Nothing clears this again, so the name with its closing message stays visible once neither
  // event flag holds.
  ended = true;
  eventNameText->setTerm("Events/stayTuned");
}

void EventsDialog::OnEndNearby() {
  eventImage->setActive(false);
  notification->setActive(false);
}

void EventsDialog::onFrame() {
  DynamicEvents& live = events();
  if (live.eventIsRunning)
    statusText->setText(live.GetRemainingTime());
  else if (live.eventIsNearby)
    statusText->setText(trim(DontDestroy::Translate("Events/starsIn")) + " " + live.GetNearbyEventTime());
  else
    statusText->setTerm("noInternet");

  // Being offline counts only while activeEvents is set; otherwise a lost connection alone does
  // not bring up the entry.
  const bool offline = live.activeEvents && !live.isOnline;
  entry->setActive(offline || live.eventIsRunning || live.eventIsNearby);
  offlineImage->setActive(offline);
  eventNameText->setActive(ended || live.eventIsRunning || live.eventIsNearby);
  // The Gift Box is left out because its levels start from the event screen, not from the room's
  // Play button.
  startButtonImage->setActive(live.EventAccepted() == 1 && live.Playable() && !live.Running(GiftBox));
}

void EventsDialog::ShowEventDetails() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  if (!events().isOnline) return UIManager::instance->ShowHideNoInternet(true);
  if (!events().eventIsRunning && !events().eventIsNearby) return;
  events().MarkClicked();
  notification->setActive(false);
  openEventScreen(events().DueGiftLevel().has_value());
}

// New cards are offered once in a visit to the room; a gift is offered until it has been paid.
void EventsDialog::ShowWinWhenClear() {
  if (!DynamicEvents::instance || DontDestroy::Loading()) return;
  const bool newCards = !winShown && events().completedLevels > events().lastCompletedLevels;
  if (!newCards && !events().DueGiftLevel()) return;
  // Whatever else wants the player first covers the entry, or has put the HUD away.
  if (hitTest(entry->node().screenPosition()) != entry.get()) return;
  winShown = true;
  openEventScreen(true);
}

EventsDialog& buildEventsDialog(Node& parent) {
  using namespace theme;
  auto& dialog = parent.add<EventsDialog>();
  // The button's own icon doubles as the offline picture, and the event's picture is a second icon
  // laid on the same face, so the two can be switched separately.
  Button& entry = iconButton(parent, "Live Event", "icons/no_network", {0, 10}, Tone::Cream);
  entry.onClick.add(dialog, &EventsDialog::ShowEventDetails);
  entry.node().hide();
  dialog.entry = entry;
  dialog.offlineImage = iconOf(entry).node();
  dialog.eventImage = icon(faceOf(entry), "", {0, 8}, 112);
  dialog.eventShine = twinkles(entry.node(), {}, {130, 130}).node().hide();
  dialog.notification = badge(entry.node(), {52, 52}, "", {40, 40}).root;
  // Low enough to clear an event name that wraps onto two lines.
  dialog.statusText = label(entry.node(), "Status", "", {0, -170}, {170, 72}, 28, Style::Display);
  dialog.statusText->verticalAlign = Text::VerticalAlign::Top;
  // Hangs from under the entry. A name that runs past two lines says that no event is coming, and the entry and its
  // status are hidden then, so it may reach down where they were.
  dialog.eventNameText = label(parent, "Name", "", {0, -108}, {200, 120}, 24, Style::Display);
  dialog.eventNameText->verticalAlign = Text::VerticalAlign::Top;
  return dialog;
}

void addEventMark(EventsDialog& dialog, Node& playButton) {
  dialog.startButtonImage = theme::icon(playButton, "", {8, -8}, 96);
  Node& mark = dialog.startButtonImage->node().anchor(anchor::kTopLeft).hide();
  auto& animator = mark.add<Animator>();
  // With the animator off the mark rests at its normal size. Once enabled, Join drops it from 2.2
  // times that size and lets it bounce for 0.7 seconds.
  animator.setEnabled(false);
  animator.defaultState = "Join";
  animator.define("Join", [&mark](Tween clip) {
    mark.setScale(2.2f);
    clip.append(tween::scale(mark, 1, 0.7f).ease(Ease::OutBounce));
  });
}

}  // namespace tessara
