#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// The older start menu's way into the Christmas chapter, which opens and closes by the date.
class EventSelectButton : public Component {
 public:
  std::string lockedImage;
  Ref<Image> mainImage;
  Ref<Node> lockIcon, lockedText, unlockedText;
  Ref<Animator> unlockAnime;

  void StartEvent();

 private:
  void onEnable() override;
  void onDisable() override { cancelInvoke("UpdateStatus"); }
  void onFrame() override;
  void CheckFirst();
  void Unlock();
  void UpdateStatus();
  void ShowTexts(int window);
  Routine SnapToEnd();

  bool snap = false;
};

// The scene "Events" of the older start menu.
class EventsUI : public Component {
 public:
  void Exit();
};

// Fills the Christmas event's place, 264 by 520, in the older start menu's strip of chapters.
void buildEventSelectButton(Node& place);
void buildEventsScene(Node& root);

}  // namespace tessara
