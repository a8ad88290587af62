#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/sound/score.h"
#include "bake/sound/wave.h"

namespace tessara::bake {
namespace {

// In dB.
constexpr double kSilence = -80;
constexpr double kHighestPeak = -3;  // leaves room for the encoder's overshoot and for the music under an effect
constexpr double kTailDepth = -42;   // from the clip's peak

constexpr std::size_t kLoudnessWindow = framesIn(0.2);
constexpr std::size_t kLongestFade = framesIn(0.3);

double decibels(double amplitude) { return 20 * std::log10(amplitude); }
double amplitude(double decibels) { return std::pow(10, decibels / 20); }
float peakOf(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }
double powerOf(Frame frame) { return (frame.left * frame.left + frame.right * frame.right) / 2; }

void scale(Frame& frame, double gain) {
  frame = {static_cast<float>(frame.left * gain), static_cast<float>(frame.right * gain)};
}

double peakOf(const Wave& wave) {
  float peak = 0;
  for (Frame frame : wave) peak = std::max(peak, peakOf(frame));
  return decibels(peak);
}

// The RMS level of the loudest moment, which compares a click with a fanfare more fairly than a mean would.
double loudnessOf(const Wave& wave) {
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    energy += powerOf(wave[i]) - (i >= kLoudnessWindow ? powerOf(wave[i - kLoudnessWindow]) : 0);
    most = std::max(most, energy);
  }
  return decibels(std::sqrt(most / kLoudnessWindow));
}

// What rings on past the end is heard over the start, just as if the piece were played twice.
void foldTail(Wave& wave, std::size_t length) {
  for (std::size_t i = length; i < wave.size(); ++i) {
    wave[i % length].left += wave[i].left;
    wave[i % length].right += wave[i].right;
  }
  wave.resize(length);
}

void trimTail(Wave& wave) {
  const double floor = amplitude(peakOf(wave) + kTailDepth);
  while (!wave.empty() && peakOf(wave.back()) <= floor) wave.pop_back();
  const std::size_t fade = std::min(kLongestFade, wave.size() / 3);
  for (std::size_t i = 0; i < fade; ++i) scale(wave[wave.size() - 1 - i], static_cast<double>(i) / fade);
}

}  // namespace

void master(Wave& wave, const Score& score) {
  score.loop > 0 ? foldTail(wave, framesIn(score.loop)) : trimTail(wave);
  const double loudness = loudnessOf(wave);
  if (loudness < kSilence) throw std::runtime_error("it is silent");
  const double gain = amplitude(score.level - loudness);
  for (Frame& frame : wave) scale(frame, gain);
  if (const double peak = peakOf(wave); peak > kHighestPeak)
    throw std::runtime_error(fmt::format("it peaks at {:.1f} dB, above {} dB: lower its level", peak, kHighestPeak));
}

}  // namespace tessara::bake
