/*
 * Turns sound and music requests into clip names for the audio engine. The static calls reach the
 * one persistent instance, which holds the current track and the effects volume. The volumes come
 * from GameConstants and are copied over only by the two Update calls, so a changed setting is not
 * heard until those run.
 */
#include "core/audio/audio_manager.h"

#include "core/framework/persistent.h"
#include "core/state/game_constants.h"
#include "engine/media/audio.h"

namespace tessara {
namespace {

// In the order of AllSounds.
// clang-format off
constexpr const char* kClips[] = {
    "popup", nullptr, "furniture_click", "choose_furniture", "confirm", "fivemovesleft", "button", "buyfurniture",
    "notenoughcoinsgems", "stars", "matchthreewin", "matchthreelose", "buypop", nullptr, "coinparticlesfx",
    "gemparticelsfx", "dailybonusclickbox", "dailybonusrewardout", "dailybonusonenter", "questnotification",
    "crossbutton", "drop", "fit", "extrawordfound", "roomcomplete", "wordalreadyfound", "cleanup", "wordgamestart",
    "screenshot", "gemswhoosh", "gemscollect", "gemscollision", "blueprint"};
// clang-format on
static_assert(std::size(kClips) == static_cast<int>(Sound::BluePrint) + 1);

// In the order of AllMusics, whose values index it.
constexpr const char* kMusics[] = {"music_room", "music_matchthree"};
constexpr int kLetterNotes = 10;
constexpr unsigned kCompliments = 8;

}  // namespace

void AudioManager::onCreate() {
  if (!becomePersistentInstance(instance, *this)) return;
  GameConstants::XMasEffectsOnLocal = false;
}

void AudioManager::onFirstFrame() {
  UpdateMusicVolume();
  UpdateSFXVolume();
  audio().playMusic(at(kMusics, static_cast<int>(currentMusic)));
}

void AudioManager::PlayOneShot(AllSounds sound) {
  // SELECT and OTHER have a null clip and so stay silent.
  if (const char* clip = at(kClips, static_cast<int>(sound)); clip && instance)
    instance->start(instance->PlayNextFrame(clip));
}

Routine AudioManager::PlayNextFrame(const char* clip) {
  co_await nextFrame();
  audio().play(clip, effectsVolume);
}

void AudioManager::PlayMusic(AllMusics music) {
  // The exchange records the track and also tells whether it changed, so asking for the one
  // already playing does not restart it.
  if (instance && std::exchange(instance->currentMusic, music) != music)
    audio().playMusic(at(kMusics, static_cast<int>(music)));
}

void AudioManager::PlayCompliment(int num) {
  // Numbers wrap into 1 to 8: 7 plays compliment_8 and 8 plays compliment_1. The divisor is
  // unsigned, so a negative number still lands in that range.
  if (instance) audio().play(fmt::format("compliment_{}", num % kCompliments + 1), instance->effectsVolume);
}

void AudioManager::PlayAlphabetSelection(int index) {
  const int step = std::max(index, 0) % (2 * kLetterNotes);
  // Indices 0 to 9 play letter_1 to letter_10. Then 10 repeats letter_10, 19 is back at letter_1,
  // and 20 starts over.
  const int note = step < kLetterNotes ? step : 2 * kLetterNotes - 1 - step;
  if (instance) audio().play(fmt::format("letter_{}", note + 1), instance->effectsVolume);
}

void AudioManager::UpdateMusicVolume() { audio().setMusicVolume(GameConstants::MusicVolume); }

void AudioManager::UpdateSFXVolume() {
  if (instance) instance->effectsVolume = GameConstants::SFXVolume;
}

void AudioManager::MuteGameAudioSources() { audio().setMusicVolume(0); }

void AudioManager::StartStopMusic(bool start) { audio().setMusicEnabled(start); }

}  // namespace tessara
