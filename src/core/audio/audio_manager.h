#pragma once

#include "engine/fwd.h"

namespace tessara {

// Plays the music and every sound effect at the stored volumes. The calls do nothing while there is no instance.
class AudioManager : public Component {
 public:
  enum class AllMusics { ROOM, MATCHTHREE };
  // clang-format off
  enum class AllSounds {
    POPUP, SELECT, FURNITURE_CLICK, CHOOSE_FURNITURE, CONFIRM, FIVEMOVESLEFT, BUTTON, BUYFURNITURE, NOTENOUGHCOINSGEMS,
    STARS, MATCHTHREEWIN, MATCHTHREELOSE, BUYPOP, OTHER, COINPARTICLESFX, GEMPARTICELSFX, DailyBonusClickBox,
    DailyBonusRewardOut, DailyBonusOnEnter, QuestNotification, CrossButton, Drop, Fit, ExtraWordFound, RoomComplete,
    WordAlreadyFound, CleanUp, WordGameStart, Screenshot, GemsWhoosh, GemsCollect, GemsCollision, BluePrint
  };
  // clang-format on
  static inline Ref<AudioManager> instance;

  // One frame later.
  static void PlayOneShot(AllSounds sound);
  static void PlayMusic(AllMusics music);
  static void PlayCompliment(int num);
  // The notes climb with the index, and then come back down.
  static void PlayAlphabetSelection(int index);
  static void UpdateMusicVolume();
  static void UpdateSFXVolume();
  // Silences the music until the next UpdateMusicVolume.
  static void MuteGameAudioSources();
  static void StartStopMusic(bool start);
  static void PlayXMasMusic() {}

 private:
  void onCreate() override;
  void onFirstFrame() override;
  Routine PlayNextFrame(const char* clip);

  AllMusics currentMusic = AllMusics::ROOM;
  float effectsVolume = 1;
};

using Sound = AudioManager::AllSounds;

}  // namespace tessara
