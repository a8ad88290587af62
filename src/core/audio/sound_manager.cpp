/*
 * Plays the word clips by name and gives buttons their click through the same player. The mute
 * flag is a copy, so a changed volume counts only after UpdateAudioSource.
 */
#include "core/audio/sound_manager.h"

#include "core/state/game_constants.h"
#include "engine/base/strings.h"
#include "engine/media/audio.h"
#include "engine/ui/button.h"

namespace tessara {

void SoundManager::UpdateAudioSource() { muted = GameConstants::SFXVolume != 1.f; }

void SoundManager::SoundPlayOneShot(const std::string& nameSound) {
  audio().play("word_" + toLower(nameSound), muted ? 0 : 1);
}

void SoundButton::onCreate() {
  node().require<Button>().onPressedChanged.add(this, [](bool pressed) {
    if (pressed && SoundManager::Exists()) SoundManager::Instance()->ButtonClickedSound();
  });
}

}  // namespace tessara
