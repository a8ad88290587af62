#pragma once

#include <cstdint>

namespace tessara {

// Game time stands still in the background. Real time and the date come from the device's Clock.
struct GameTime {
  double now = 0;   // seconds since launch
  float delta = 0;  // the length of this frame
  std::int64_t frame = 0;
};

const GameTime& gameTime();

}  // namespace tessara
