/*
 * Runs the story carousel and opens rooms for it. OnInitialise numbers and unlocks the cards and
 * then draws them, and the unlocks leave CurrentStoryNumber at the card to centre on.
 * OnEnterAnimation shows the panel and moves the container there. Snaps, taps and swipes end in
 * ScrollTo, which holds off dragging while the container moves. During the onboarding the layout,
 * the dragging and the close button are off. openRoomIfPresent is the last step shared by
 * EnterStory and the cards' enter buttons.
 */
#include "rooms/stories/ui_story_handler.h"

#include "content/asset_bundle_gui.h"
#include "content/asset_bundle_manager.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/developer/cheats.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/menu/ui_menu_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "rooms/stories/ui_story_element.h"
#include "rooms/tutorial/onboarding_log.h"
#include "rooms/tutorial/ui_tutorial_handler.h"

namespace tessara {

namespace {

constexpr float kTabHiddenY = 300;

void reportStoryPanel() {
  analytics().SetStoryPanelType(EStoryPanelType::clients);
  analytics().SetGamePanelType(EGamePanelType::story);
}

}  // namespace

// The onboarding's Play completes the tutorial before any level, so a level played ends the onboarding too, whatever a
// damaged save says of the tutorial's flag.
bool UIStoryHandler::Onboarding() {
  // One sign of a played level is enough: with the other signs false but NormalLevel at 2, the
  // onboarding is over.
  const bool played = GameConstants::TutorialPlayMatch3Complete || GameConstants::NormalLevel > 1 ||
                      GameConstants::TutorialStep >= UITutorialHandler::kLevelWon;
  return !GameConstants::TutorialComplete && !GameConstants::IsStoryCompleted("Story2") && !played;
}

void UIStoryHandler::onCreate() {
  scrollRectElement->onDragEnded.add(*this, &UIStoryHandler::OnSwipeEnded);
  if (!Onboarding()) return;
  scrollRectElement->setEnabled(false);
  // Laid out once and then switched off, since a live layout would undo the first card's move to
  // the origin.
  container->require<Layout>().rebuild();
  container->require<Layout>().setEnabled(false);
  storyElements.front()->node().setLocalPosition({});
  container->position = {};
  closeButton->setActive(false);
}

void UIStoryHandler::OnInitialise(MenuManager& manager) {
  MenuPanel::OnInitialise(manager);
  // Only the first call swaps, as a second swap would restore the old order. It has to come before
  // the cards get their numbers.
  if (!std::exchange(initialise, true) && analytics()._version_2_7_1) PutSecondStoryFirst();
  tabX = storyTabRectElement->position.x;
  const bool unlockAll = Cheats::instance && Cheats::instance->isUnlockedBuild;
  for (int i = 0; i < countOf(storyElements); ++i) {
    storyElements[i]->OnInitialise(manager, i);
    if (i == 0 || unlockAll) storyElements[i]->UnlockStory();
  }
  // A second pass, because drawing a finished card unlocks the next one, which must already have
  // its manager and number. Going from front to back lets that next card draw the unlock straight
  // away.
  for (const auto& card : storyElements) card == storyElements.back() ? card->ShowComingSoon() : card->UpdateStoryUI();
  if (Onboarding()) title->setActive(false);
}

void UIStoryHandler::PutSecondStoryFirst() {
  std::swap(at(storyElements, 0), at(storyElements, 1));
  UIStoryElement &first = *storyElements[0], &second = *storyElements[1];
  // Cards A, B, C have become B, A, C, and the links follow as B to A to C.
  first.nextStoryElement = second;
  second.nextStoryElement = at(storyElements, 2);
  // Scroll positions belong to the places, not to the cards, so they are swapped back.
  std::swap(first.scrollPositionX, second.scrollPositionX);
  first.node().setSiblingIndex(0);
  first.UpdateStoryDescriptionText("Room2/storyDescription_v_2_7_1");
}

void UIStoryHandler::OnEnterAnimation() {
  reportStoryPanel();
  container->position = startPosition;
  // Showing comes first, since FocusCurrentStory reads the AnimationActive flags that the cards
  // set in onEnable.
  ToggleGameobject(true);
  FocusCurrentStory();
  for (const auto& card : storyElements) card->UpdateStoryUIText(CurrentStoryNumber);
  analytics().LogFirebaseEvent_Impression("panel");
}

// A story just finished is shown first, and the list then moves on to the next.
void UIStoryHandler::FocusCurrentStory() {
  const bool hasAnimation = std::ranges::any_of(storyElements, [](const auto& card) { return card->AnimationActive; });
  UIStoryElement& current = *at(storyElements, CurrentStoryNumber);
  // A story was finished but no card started its tag by itself, so the animation is played from
  // here, once in this list's life.
  const bool replay = GameConstants::NormalRoomCompleted && !onetimeanimationshown && !hasAnimation;
  if (CurrentStoryNumber == 0 || !(replay || hasAnimation)) {
    if (!hasAnimation) SnapToCurrentStory();
    return;
  }
  // With card 2 current the list jumps to card 1, and once the menu is uncovered it waits a second
  // and glides to card 2.
  UIStoryElement& finished = *storyElements[CurrentStoryNumber - 1];
  finished.SnapToStory(false);
  current.SnapToStory(true);
  if (replay) {
    onetimeanimationshown = true;
    finished.CompleteAnimation();
  } else {
    finished.AnimationActive = false;
  }
}

void UIStoryHandler::SnapToCurrentStory() { at(storyElements, CurrentStoryNumber)->SnapToStory(false); }

void UIStoryHandler::ToggleGameobject(bool show) {
  setActive(show);
  if (show) SlideTabIn();
}

void UIStoryHandler::SlideTabIn() {
  tween::kill(*storyTabRectElement);
  storyTabRectElement->position = {tabX, kTabHiddenY};
  tween::moveY(*storyTabRectElement, 0, 0.3f);
}

void UIStoryHandler::OnExitAnimation() {
  storyTabRectElement->position = {tabX, kTabHiddenY};
  setActive(false);
}

void UIStoryHandler::OnClickCloseButton() {
  analytics().LogFirebaseEvent_ButtonTap("close");
  if (auto& downloader = AssetBundleManager::instance) downloader->CancelDownload();
  OnExitAnimation();
  canvas().menuHandler->OnEnterAnimation();
}

void UIStoryHandler::onFrame() {
  // As the way back does, whenever it shows: the first visit comes at level 1, and the onboarding's list has none.
  if (!input().backPressed() || !closeButton->activeInHierarchy() || canvas().alreadyDownloadingPanel->activeSelf())
    return;
  // Under the curtains the room is already on its way.
  if (DontDestroy::Loading() || !takeBackKey()) return;
  OnClickCloseButton();
  AudioManager::PlayOneShot(Sound::CrossButton);
}

void UIStoryHandler::TweenScrollRect(float x, float seconds, bool delayed) {
  if (delayed)
    restart(delayedScroll, ScrollLater(x));
  else
    ScrollTo(x, seconds, 0);
}

// A swipe brings the card nearest to where it would have carried the list to the middle, as a tap on that card does,
// so that it never comes to rest between two.
void UIStoryHandler::OnSwipeEnded() {
  constexpr float kCarrySeconds = 0.3f;  // about as far as the list's own slowing takes it
  // From -900 at a velocity of -2000 the list would be carried to -1500, so a card at -1600 wins
  // over one at -800, though the latter is nearer now.
  const float carriedTo = container->position.x + scrollRectElement->velocity.x * kCarrySeconds;
  const auto offCentre = [carriedTo](const Ref<UIStoryElement>& card) {
    return std::abs(card->scrollPositionX - carriedTo);
  };
  (*std::ranges::min_element(storyElements, {}, offCentre))->ScrollToStory();
}

Routine UIStoryHandler::ScrollLater(float x) {
  co_await menuUncovered();
  ScrollTo(x, 0.25f, 1);
}

void UIStoryHandler::ScrollTo(float x, float seconds, float delay) {
  // Finishing the earlier move runs its callback, which may turn dragging on again, so this
  // precedes the switch-off below.
  scrolling.complete();
  scrollRectElement->stopMovement();
  scrollRectElement->setEnabled(false);
  scrolling = tween::moveX(*container, x, seconds).delay(delay).onComplete(this, [this] {
    scrollRectElement->setEnabled(!Onboarding());
  });
  // An immediate jump is finished here, so the container is in place and dragging is settled
  // before the caller goes on.
  if (seconds == 0 && delay == 0) scrolling.complete();
}

void UIStoryHandler::EnterStory() {
  const std::string room = GameConstants::ActiveStorySceneName;
  GameConstants::currentStorySceneName = room;
  GameConstants::LastStorySceneName = room;
  GameConstants::ActiveSceneValue = 1;
  reportStoryPanel();
  analytics().SetStoryName(room);
  AssetBundleGUI::StampLastUse(room);
  openRoomIfPresent(room);
}

void UIStoryHandler::OnClickEnterStoryOne() {
  reportStoryPanel();
  storyElements.front()->OnClickEnterButton();
}

void UIStoryHandler::OnEnterStoryTutorial() {
  if (!GameConstants::TutorialComplete && !analytics()._version_2_7_1) logGameIntro(2);
  analytics().LogFirebaseSubEvent_TutorialSubEvent(29);
}

void UIStoryHandler::OnEnterStory2Tutorial() {
  if (!GameConstants::TutorialComplete) logGameIntro(2, 2);
}

void UIStoryHandler::UpdateDownload() {
  for (const auto& card : storyElements) card->LateUpdateStatus();
}

void UIStoryHandler::UpdateRoomsDownloaded() {
  for (const auto& card : storyElements) card->UpdateRoomDownloaded();
}

bool openRoomIfPresent(const std::string& room) {
  const auto& bundles = AssetBundleGUI::instance;
  // Without the bundle system, or for a room it does not offer, the scene is taken as built in.
  if (!bundles || !bundles->IsAssetBundleAvailable(room)) {
    DontDestroy::instance->LoadingHandler1->LoadScene(room);
    return true;
  }
  if (!bundles->IsAssetBundleDownloaded(room)) return false;
  // StartRoom takes no name, so the selection has to come first.
  bundles->SelectRoomToDownload(room);
  bundles->StartRoom();
  return true;
}

}  // namespace tessara
