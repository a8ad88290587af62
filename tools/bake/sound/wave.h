#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tessara::bake {

struct Score;

constexpr int kSampleRate = 44100;

// One instant of stereo sound; full scale is 1.
struct Frame {
  float left = 0;
  float right = 0;
};

using Wave = std::vector<Frame>;

constexpr std::size_t framesIn(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

// The stages from a score to a file. Each throws std::runtime_error with the reason.

// Plays the score on the sound font, until its last note has died away.
Wave synthesize(const Score& score);
// Closes the loop or trims the end, and sets the loudness. A silent or clipping result is refused.
void master(Wave& wave, const Score& score);
// The bytes of an Ogg Vorbis file.
std::string encodeVorbis(const Wave& wave);

}  // namespace tessara::bake
