/*
 * Drives the checkpoint panel: it works out the last won event level, pays the gems of a
 * checkpoint and keeps the tiles' marks in step with what has been paid. A stored flag for each
 * level records the payment, and the marks are drawn from that flag alone. While rewardAvailable
 * is set, StartGame, PopOut and Exit do nothing. The level list's buttons work apart from this,
 * reading completion under the event manager's event name.
 */
#include "rewards/events/event_reward_system.h"

#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "rewards/events/events_manager.h"
#include "rooms/legacy/level_select.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"

namespace tessara {
namespace {

// These names are in players' stores already once a reward is paid; changing them would make paid
// checkpoints look unpaid.
std::string collectedKey(int level) { return fmt::format("CollectedEventReward{}", level); }

// Christmas levels are numbered on from the normal ones.
int listNumber(int level) { return level - GameConstants::maxNumberOfMatch3Levels; }

}  // namespace

void EventRewardSystem::onFirstFrame() {
  // The current level is the one to be played next, so the last one won is one below it.
  lastCompletedLevel = GameConstants::CurrentChristmasLevel - 1;
  playButton->setActive(lastCompletedLevel < endLevelNum && !LevelSelect::instance);
  darkOverlay->setActive(false);
  winsCountText->setNumber(listNumber(lastCompletedLevel));
  if (!isRewardCollected(lastCompletedLevel) && GameManager::instance) CollectReward(lastCompletedLevel);
  progressSlider->maxValue = listNumber(endLevelNum) - 1;
  progressSlider->setValue(listNumber(lastCompletedLevel));
  UpdateCheckMarks();
}

void EventRewardSystem::onFrame() {
  for (int key = 0; key <= 9; ++key)
    if (input().keyPressed(std::to_string(key)))
      GameConstants::CurrentChristmasLevel = at(checkpoints, key < 2 ? key + 10 : key).level + 1;
}

void EventRewardSystem::ShowHideMainPanel(bool show) { mainPanel->setActive(show); }

bool EventRewardSystem::isRewardCollected(int rewardNum) { return store().getInt(collectedKey(rewardNum)) == 1; }

void EventRewardSystem::CollectReward(int rewardNum) {
  rewardAvailable = false;
  darkOverlay->setActive(false);
  // The flag is stored for a level without a checkpoint too; such a level pays nothing and opens
  // no notice. It also has to be stored before the marks are updated at the end.
  store().setInt(collectedKey(rewardNum), 1);
  for (const Checkpoint& checkpoint : checkpoints) {
    checkpoint.pop->node().require<Button>().setInteractable(false);
    if (checkpoint.level != rewardNum) continue;
    GameConstants::Gems += checkpoint.gems;
    mainPanel->setActive(true);
    gemsReceivedPop->setActive(true);
    gemsReceivedText->setNumber(checkpoint.gems);
  }
  UpdateCheckMarks();
}

void EventRewardSystem::UpdateCheckMarks() {
  for (const Checkpoint& checkpoint : checkpoints)
    for (const auto& mark : {checkpoint.checkMark, checkpoint.ui2Checkmark})
      mark->setActive(isRewardCollected(checkpoint.level));
}

void EventRewardSystem::PopLastCompletedLevel() {
  rewardAvailable = false;
  for (const Checkpoint& checkpoint : checkpoints) {
    if (lastCompletedLevel != checkpoint.level + 1 || isRewardCollected(checkpoint.level)) continue;
    rewardAvailable = true;
    CollectReward(checkpoint.level);
  }
}

void EventRewardSystem::StartGame() {
  if (rewardAvailable) return;
  // Set before loading begins, so the game that comes up can tell that it is an event level.
  GameConstants::isPlayingEventLevel = 1;
  start(Loading::LoadGame());
}

void EventRewardSystem::PopOut(Animator& myAnime) {
  if (rewardAvailable) return;
  // Pressing the raised tile again lowers it and forgets it, so a third press raises it once more.
  // With A raised at 1.6, pressing B raises B and lowers A, which is found by its scale rather
  // than by being remembered.
  const bool pop = lastPopedAnimator.get() != &myAnime;
  lastPopedAnimator = pop ? &myAnime : nullptr;
  for (const Checkpoint& checkpoint : checkpoints) {
    Animator& each = *checkpoint.pop;
    if (&each == &myAnime && pop)
      each.play("eventRewardButtonPop");
    else if (&each == &myAnime || each.node().scale.x > 1.5f)
      each.play("eventRewardButtonPopDown");
  }
}

void EventRewardSystem::Exit() {
  if (rewardAvailable) return;
  mainPanel->setActive(false);
  // The panel can also be open where there is no room to return to.
  if (auto& room = UIManager::instance) room->ShowMainPanel();
}

void EventRewardSystem::HideGemsReceived() { gemsReceivedPop->setActive(false); }

void EventContentChanger::UpdateBalance() {
  if (!EventRewardSystem::instance) return;
  memoryPoints->picture = EventRewardSystem::instance->memoryPointsSprite;
  levelNum->setNumber(listNumber(GameConstants::CurrentChristmasLevel));
}

void EventButton::onFirstFrame() {
  const auto complete = [](int level) {
    return store().getInt(EventsManager::instance->eventName + std::to_string(level)) == 1;
  };
  levelNumText->setText(fmt::format("Level {}", levelNum));
  // The caption is made first because it shows the list number. From here on, 3 stands for the
  // third level after the last normal one, which is the number used for the stored keys and for
  // starting.
  levelNum += GameConstants::maxNumberOfMatch3Levels;
  levelComplete = complete(levelNum);
  // Completing a level opens the next one, and a completed level stays open whatever its
  // predecessor says.
  const bool open = levelComplete || unlockedByDefault || complete(levelNum - 1);
  levelStatus->setText(levelComplete ? "Complete!" : open ? "Play" : "Locked");
  node().require<Button>().setInteractable(open);
  lockedImage->setActive(!open);
}

void EventButton::StartLevel() {
  // A completed level's button still takes presses, but they do not start it again.
  if (!levelComplete) EventsManager::instance->StartEventLevel(levelNum);
}

}  // namespace tessara
