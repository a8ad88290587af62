#pragma once

#include "core/menu/menu_manager.h"
#include "engine/scene/tween.h"

namespace tessara {

class UIStoryElement;

// The menu's carousel of story cards.
class UIStoryHandler : public MenuPanel {
 public:
  // The first room is neither finished nor explained yet: the list shows one card and cannot be left.
  static bool Onboarding();

  std::vector<Ref<UIStoryElement>> storyElements;
  Ref<Node> container, storyTabRectElement, closeButton, title;
  Ref<ScrollView> scrollRectElement;
  Vec2 startPosition;
  int CurrentStoryNumber = 0;  // the card that the list centres on

  void OnInitialise(MenuManager& manager) override;
  void OnEnterAnimation();
  void OnExitAnimation();
  void ToggleGameobject(bool show);
  void OnClickCloseButton();

  // Enters the active room without its card.
  void EnterStory();
  void OnClickEnterStoryOne();
  void OnEnterStoryTutorial();
  void OnEnterStory2Tutorial();

  void UpdateDownload();
  void UpdateRoomsDownloaded();
  void SnapToCurrentStory();
  void TweenScrollRect(float x, float seconds, bool delayed);

 private:
  void onCreate() override;
  void onFrame() override;
  void PutSecondStoryFirst();
  void SlideTabIn();
  void FocusCurrentStory();
  void OnSwipeEnded();
  Routine ScrollLater(float x);
  void ScrollTo(float x, float seconds, float delay);

  RoutineHandle delayedScroll;
  Tween scrolling;
  float tabX = 0;
  bool initialise = false;
  bool onetimeanimationshown = false;
};

// Opens a room that is built in or cached. False for one that has to be downloaded first.
bool openRoomIfPresent(const std::string& room);

// The list on a hidden node, with the pointers at the two rooms in which the onboarding may start.
struct StoryList {
  UIStoryHandler& handler;
  Node& story1Pointer;
  Node& story2Pointer;
};
StoryList buildStoryList(Node& parent, UIMenuCanvasHandler& canvas);

}  // namespace tessara
