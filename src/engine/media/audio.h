#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/media/music_switch.h"

namespace tessara {

class Resources;

// Sound effects that mix freely, and one looping music, by clip name. Without a device it only keeps the record.
class Audio {
 public:
  Audio(const Resources& resources, bool useDevice);
  ~Audio();

  // A clip that does not exist is an error of the caller's, and throws.
  void play(const std::string& clip, float volume = 1);
  // Fades the playing music out and the clip in; the same clip again changes nothing.
  void playMusic(const std::string& clip);
  void setMusicVolume(float volume);
  void setMusicEnabled(bool enabled);
  // For the background.
  void setPaused(bool paused);
  // Carries a change of music on, by game time.
  void step(float delta);

  const std::string& music() const { return music_; }
  float musicVolume() const { return musicVolume_; }
  // The latest clips that were played audibly, oldest first.
  const std::deque<std::string>& history() const { return history_; }

 private:
  struct Device;

  void startMusic();
  void updateMusic();

  const Resources& resources_;
  std::unique_ptr<Device> device_;
  std::string music_;
  MusicSwitch switch_;
  std::deque<std::string> history_;
  float musicVolume_ = 1;
  bool musicEnabled_ = true;
  bool paused_ = false;
};

Audio& audio();

}  // namespace tessara
