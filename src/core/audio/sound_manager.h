#pragma once

#include <string>

#include "core/framework/singleton_component.h"

namespace tessara {

// The word scene's second player: clips by text id, silent unless the effects volume is exactly 1.
class SoundManager : public SingletonComponent<SoundManager> {
 public:
  void UpdateAudioSource();
  void ButtonClickedSound() { SoundPlayOneShot("Button"); }
  // "word_correct", "word_wrong", "word_extra", "hint_used", "gold_earn" or "complete_level".
  void SoundPlayOneShot(const std::string& nameSound);

 private:
  void onFirstFrame() override { UpdateAudioSource(); }

  bool muted = false;
};

// Gives the button on its node SoundManager's click when it is pressed.
class SoundButton : public Component {
  void onCreate() override;
};

}  // namespace tessara
