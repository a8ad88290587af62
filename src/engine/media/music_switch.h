#pragma once

#include <optional>
#include <string>

namespace tessara {

// The order in which one looping music gives way to the next, kept in game time so that it stands still in the
// background and runs the same with or without a sound device. The playing piece fades out, and only once its
// fade is over is the next one started, since the mixer waits on a fading piece when it is freed or replaced.
class MusicSwitch {
 public:
  // A little longer than the mixer's fade, so that what is left of it is silence when it is halted.
  static constexpr int kFadeOutMilliseconds = 300;
  static constexpr float kFadeOutSeconds = 0.35f;
  static_assert(kFadeOutSeconds * 1000 > kFadeOutMilliseconds);

  enum class Order { None, Start, FadeOut };

  // What the player must do now for `clip` to be heard next: start it at once, fade the playing piece out, or nothing.
  Order request(const std::string& clip);
  // True when a fade has just ended and `playing()` must be started in place of the old piece.
  bool step(float delta);

  // The clip on the source; during a fade, the one fading out.
  const std::string& playing() const { return playing_; }
  bool fading() const { return next_.has_value(); }

 private:
  std::string playing_;
  std::optional<std::string> next_;
  float fadeLeft_ = 0;
};

}  // namespace tessara
