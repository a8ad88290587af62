/*
 * Flips a stored volume between 0 and 1, then has AudioManager update.
 */
#include "core/settings/volume_switches.h"

#include "core/audio/audio_manager.h"
#include "core/state/game_constants.h"

namespace tessara {

namespace {
// The comparison is exact: 0.5 becomes 1, and the next tap gives 0.
void toggle(const StoredFloat& volume) { volume = volume.get() == 1 ? 0.f : 1.f; }
}  // namespace

void toggleSfxVolume() {
  toggle(GameConstants::SFXVolume);
  AudioManager::UpdateSFXVolume();
}

void toggleMusicVolume() {
  toggle(GameConstants::MusicVolume);
  AudioManager::UpdateMusicVolume();
}

bool showsAsOff(float volume) { return volume <= 0.05f; }

}  // namespace tessara
