#pragma once

#include "engine/base/geometry.h"

namespace tessara::theme {

inline constexpr Color kPlum = rgb(0x4b3496);   // navigation
inline constexpr Color kGreen = rgb(0x3fae3a);  // the main action
inline constexpr Color kGold = rgb(0xf5a623);   // selection and reward
inline constexpr Color kCoral = rgb(0xee5a52);  // titles and badges
inline constexpr Color kCream = rgb(0xf7e7c8);  // panels and tiles
inline constexpr Color kNight = rgb(0x2f1f6b);
inline constexpr Color kInk = rgb(0x5e3f22);  // text on cream
inline constexpr Color kSun = rgb(0xffe37a);

}  // namespace tessara::theme
