/*
 * Plays effects and one piece of music through SDL_mixer. Effects go straight from play to a free
 * channel. A change of music is first put to switch_, whose order either starts the piece at once
 * or fades the old one out, in which case step starts the new one later. The music's volume,
 * enabling and pausing meet in updateMusic.
 */
#include "engine/media/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"
#include "engine/io/resources.h"

namespace tessara {
namespace {

constexpr std::size_t kHistoryLength = 64;

std::string fileOf(const Resources& resources, const std::string& clip) {
  const std::string file = "sounds/" + clip + ".ogg";
  if (!resources.exists(file)) throw std::runtime_error("No sound \"" + clip + "\"");
  return file;
}

int toLevel(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }
SDL_RWops* streamOf(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

struct Audio::Device {
  ~Device() {
    Mix_HaltChannel(-1);
    // Freeing a piece that is still fading out would wait for its fade to end.
    Mix_HaltMusic();
    // Music and clips must be freed before Mix_CloseAudio, and the music while musicBytes still
    // stands.
    music.reset();
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::map<std::string, std::shared_ptr<Mix_Chunk>> clips;
  std::string musicBytes;  // streamed from while it plays
  std::shared_ptr<Mix_Music> music;
};

Audio::Audio(const Resources& resources, bool useDevice) : resources_(resources) {
  if (!useDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) != 0) {
    logInfo("Playing without sound: {}", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(32);
  device_ = std::make_unique<Device>();
}

Audio::~Audio() = default;

void Audio::play(const std::string& clip, float volume) {
  // Looked up before anything else, so a wrong name throws even at volume 0 or without a device.
  const std::string file = fileOf(resources_, clip);
  if (!(volume > 0)) return;
  history_.push_back(clip);
  if (history_.size() > kHistoryLength) history_.pop_front();
  if (!device_) return;
  auto& chunk = device_->clips[clip];
  // Loaded once and then kept. A failed load leaves null, so the next play tries again.
  if (!chunk) chunk.reset(Mix_LoadWAV_RW(streamOf(resources_.require(file)), 1), Mix_FreeChunk);
  const int channel = Mix_GroupAvailable(-1);
  // With all 32 channels busy the effect is dropped, not queued.
  if (channel < 0 || !chunk) return;
  Mix_Volume(channel, toLevel(volume));
  Mix_PlayChannel(channel, chunk.get(), 0);
}

void Audio::playMusic(const std::string& clip) {
  fileOf(resources_, clip);
  music_ = clip;
  switch (switch_.request(clip)) {
    case MusicSwitch::Order::Start:
      return startMusic();
    case MusicSwitch::Order::FadeOut:
      if (device_) Mix_FadeOutMusic(MusicSwitch::kFadeOutMilliseconds);
      return;
    case MusicSwitch::Order::None:
      return;
  }
}

void Audio::step(float delta) {
  if (switch_.step(delta)) startMusic();
}

void Audio::startMusic() {
  if (!device_) return;
  // What is left of the old piece's fade is silent; halting it first keeps the mixer from waiting on it.
  Mix_HaltMusic();
  // The old music reads from musicBytes, so it is freed before they are replaced.
  device_->music.reset();
  device_->musicBytes = resources_.require(fileOf(resources_, switch_.playing()));
  device_->music.reset(Mix_LoadMUS_RW(streamOf(device_->musicBytes), 1), Mix_FreeMusic);
  if (device_->music) Mix_FadeInMusic(device_->music.get(), -1, 400);
  // Music that starts while paused or switched off is paused here at once.
  updateMusic();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  updateMusic();
}

void Audio::setMusicEnabled(bool enabled) {
  musicEnabled_ = enabled;
  updateMusic();
}

void Audio::setPaused(bool paused) {
  paused_ = paused;
  if (device_) paused ? Mix_Pause(-1) : Mix_Resume(-1);
  updateMusic();
}

void Audio::updateMusic() {
  if (!device_) return;
  Mix_VolumeMusic(toLevel(musicVolume_));
  musicEnabled_ && !paused_ ? Mix_ResumeMusic() : Mix_PauseMusic();
}

}  // namespace tessara
