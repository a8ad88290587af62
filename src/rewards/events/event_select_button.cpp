/*
 * Keeps the Christmas entry of the older start menu in step with the event's date window, which
 * reads 0 before, 1 during and 2 after it. Enabling starts a status poll every five seconds and,
 * one second later, a check that slides the level strip here the first time a stage is seen. Two
 * stored flags remember that, one for the time before the opening and one for after it.
 */
#include "rewards/events/event_select_button.h"

#include "core/legacy/main_menu.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"

namespace tessara {
namespace {

constexpr int kBefore = 0, kRunning = 1, kOver = 2;
constexpr float kSnapX = -606;

bool missed(int window) { return window == kOver && GameConstants::ChristmasCompleted != 1; }

}  // namespace

void EventSelectButton::onEnable() {
  const int window = GameConstants::isChristmasEventOn();
  invokeRepeating("UpdateStatus", 0, 5, [this] { UpdateStatus(); });
  after(1, [this] { CheckFirst(); });
  ShowTexts(std::min(window, kRunning));
  // Hiding waits for a timer, so the node is not switched off from inside its own onEnable.
  if (missed(window)) after(0, [this] { setActive(false); });
}

void EventSelectButton::ShowTexts(int window) {
  lockedText->setActive(window == kBefore);
  unlockedText->setActive(window == kRunning);
}

void EventSelectButton::onFrame() {
  if (!snap || !MainMenu::instance) return;
  float& x = MainMenu::instance->levelSelectSlider->position.x;
  // The factor is capped so that a slow frame lands on the target and does not pass it: 0.1
  // seconds covers 30 percent of the way left, 0.5 seconds the whole.
  x = std::lerp(x, kSnapX, std::min(1.f, gameTime().delta * 3));
}

void EventSelectButton::CheckFirst() {
  const bool opened = GameConstants::isChristmasEventOn() > kBefore;
  const StoredInt& shown = opened ? GameConstants::ShowedChristmasStoryUnlockAnimation
                                  : GameConstants::ShowedChristmasStoryUnlockAnimationBefore;
  if (shown == 1) return;
  shown = 1;
  if (opened) after(1, [this] { Unlock(); });
  start(SnapToEnd());
}

void EventSelectButton::Unlock() { unlockAnime->setEnabled(true); }

Routine EventSelectButton::SnapToEnd() {
  snap = true;
  co_await seconds(3);
  snap = false;
}

void EventSelectButton::UpdateStatus() {
  if (GameConstants::ShowedChristmasStoryUnlockAnimation != 1) return;
  const int window = GameConstants::isChristmasEventOn();
  ShowTexts(window);
  lockIcon->setActive(window == kBefore);
  if (window == kBefore) mainImage->picture = lockedImage;
  if (missed(window)) setActive(false);
}

void EventSelectButton::StartEvent() {
  if (GameConstants::EvaUnlocked != 1)
    MainMenu::instance->completeCooperFirstForChristmasEventPanel->setActive(true);
  else if (GameConstants::isChristmasEventOn() > kBefore)
    scenes().load("LevelSelectChristmas");
}

void EventsUI::Exit() { scenes().unload("Events"); }

}  // namespace tessara
