/*
 * Launches one word level of the Gift Box list: it marks event play, hands the level to the level
 * manager, and loads the game scene a frame later.
 */
#include "rewards/events/events_manager.h"

#include "core/audio/audio_manager.h"
#include "core/framework/persistent.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "rewards/events/event_data.h"
#include "word/levels/kivo_game_level_manager.h"

namespace tessara {

void EventsManager::onCreate() { becomePersistentInstance(instance, *this); }

void EventsManager::StartEventLevel(int levelNum) {
  // Level 15 is the last accepted; 16 leaves playingEvent and the scene as they were.
  if (levelNum > kEventLevels) return;
  GameConstants::playingEvent = true;
  KivoGameLevelManager::Instance->BeginEventLevel(levelNum, knownEvent(EventKind::GiftBox).name);
  AudioManager::PlayOneShot(Sound::BUTTON);
  start(LoadScene());
}

Routine EventsManager::LoadScene() {
  co_await nextFrame();
  DontDestroy::instance->LoadingHandler2->LoadScene("Game");
}

}  // namespace tessara
