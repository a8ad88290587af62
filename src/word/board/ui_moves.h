// The two animations that the board and the answer grid are made of. A new one takes over from one that is running.
#pragma once

#include "core/framework/ui_animation.h"

namespace tessara {

inline void animateScale(Node& node, float to, float duration) {
  UIAnimation::ScaleX(node, to, duration).Play();
  UIAnimation::ScaleY(node, to, duration).Play();
}

inline void animateAlpha(Node& node, float to, float duration) { UIAnimation::Alpha(node, to, duration).Play(); }

}  // namespace tessara
