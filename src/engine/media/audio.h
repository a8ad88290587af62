#pragma once

#include <deque>
#include <memory>
#include <string>

namespace tessara {

class Resources;

// Sound effects that mix freely, and one looping music, by clip name. Without a device it only keeps the record.
class Audio {
 public:
  Audio(const Resources& resources, bool useDevice);
  ~Audio();

  // A clip that does not exist is an error of the caller's, and throws.
  void play(const std::string& clip, float volume = 1);
  void playMusic(const std::string& clip);
  void setMusicVolume(float volume);
  void setMusicEnabled(bool enabled);
  // For the background.
  void setPaused(bool paused);

  const std::string& music() const { return music_; }
  float musicVolume() const { return musicVolume_; }
  // The latest clips that were played audibly, oldest first.
  const std::deque<std::string>& history() const { return history_; }

 private:
  struct Device;

  void updateMusic();

  const Resources& resources_;
  std::unique_ptr<Device> device_;
  std::string music_;
  std::deque<std::string> history_;
  float musicVolume_ = 1;
  bool musicEnabled_ = true;
  bool paused_ = false;
};

Audio& audio();

}  // namespace tessara
