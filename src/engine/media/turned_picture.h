#pragma once

#include <cstdint>

namespace tessara {

// A picture turned about its centre, as the target's pixels see it.
struct Turning {
  float centreX = 0, centreY = 0;               // in the target's pixels, from the top left with y down
  float degrees = 0;                            // clockwise on the screen
  bool mirrored = false;                        // left to right, before it turns
  float width = 0, height = 0;                  // shown, in the target's pixels
  std::uint8_t tint[4] = {255, 255, 255, 255};  // red, green, blue and alpha, that the picture's are multiplied by
};

// A picture's pixels as straight ARGB, in rows from the top. Its clear pixels carry a neighbour's colour, so that
// filtering draws no dark fringe.
struct TurnedSource {
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
};

// Pixels of the target, from the top left, ends excluded.
struct TurnedBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// All that the turned picture may paint.
TurnedBox turnedBounds(const Turning& turning);

// Writes the turned and tinted picture, as straight ARGB to blend over the target, for the target's pixels in `box`,
// into `out` from its first pixel, `pitch` pixels a row. Each pixel is sampled at its centre from its own place alone,
// so a picture turned in parts is the same as turned whole.
void turnPicture(const TurnedSource& source, const Turning& turning, TurnedBox box, std::uint32_t* out, int pitch);

}  // namespace tessara
