#pragma once

#include "engine/fwd.h"

namespace tessara {

struct EventData;

// The live event's entry on the HUD. It also opens the event screen by itself when the player returns with a win.
class EventsDialog : public Component {
 public:
  Ref<Button> entry;
  Ref<Node> notification, eventShine;
  Ref<Node> offlineImage;
  Ref<Text> statusText, eventNameText;
  Ref<Image> eventImage;
  Ref<Image> startButtonImage;  // on the room's Play button, with an animator

  void Refresh();
  void ShowEventDetails();

 private:
  void onEnable() override;
  void onDisable() override;
  void onFirstFrame() override;
  void onFrame() override;
  void OnSuccess();
  void OnSuccessNearby();
  void OnEnd();
  void OnEndNearby();
  void ShowEvent(const EventData& event, bool seen);
  void ShowWinWhenClear();

  bool started = false, winShown = false, ended = false;
};

// The entry is about 150 by 170 around the middle of `parent`. Its `startButtonImage` comes from addEventMark.
EventsDialog& buildEventsDialog(Node& parent);
void addEventMark(EventsDialog& dialog, Node& playButton);

}  // namespace tessara
