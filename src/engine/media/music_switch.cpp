#include "engine/media/music_switch.h"

#include <utility>

namespace tessara {

MusicSwitch::Order MusicSwitch::request(const std::string& clip) {
  // The fading piece keeps its own pace; only what follows it changes.
  if (next_) {
    next_ = clip;
    return Order::None;
  }
  if (clip == playing_) return Order::None;
  if (playing_.empty()) {
    playing_ = clip;
    return Order::Start;
  }
  next_ = clip;
  fadeLeft_ = kFadeOutSeconds;
  return Order::FadeOut;
}

bool MusicSwitch::step(float delta) {
  if (!next_) return false;
  fadeLeft_ -= delta;
  if (fadeLeft_ > 0) return false;
  playing_ = *std::exchange(next_, std::nullopt);
  return true;
}

}  // namespace tessara
