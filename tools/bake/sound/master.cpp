#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "bake/sound/score.h"
#include "bake/sound/wave.h"

namespace tessara::bake {
namespace {

// In dB.
constexpr double kSilence = -80;
constexpr double kHighestPeak = -3;  // leaves room for the encoder's overshoot and for the music under an effect
constexpr double kTailDepth = -36;   // from the clip's peak: below it, only the reverb's last breath is left

constexpr std::size_t kLoudnessWindow = framesIn(0.4);
constexpr std::size_t kLongestFade = framesIn(0.3);

double decibels(double amplitude) { return 20 * std::log10(amplitude); }
double amplitude(double decibels) { return std::pow(10, decibels / 20); }
float peakOf(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

void scale(Frame& frame, double gain) {
  frame = {static_cast<float>(frame.left * gain), static_cast<float>(frame.right * gain)};
}

double peakOf(const Wave& wave) {
  float peak = 0;
  for (Frame frame : wave) peak = std::max(peak, peakOf(frame));
  return decibels(peak);
}

// A two-pole filter over one channel.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = std::exchange(x1, x);
    y2 = std::exchange(y1, y);
    return y;
  }
};

// The ear's weighting of the broadcast loudness measure: treble lifted by 4 dB, and the deepest bass let go.
std::array<Biquad, 2> earFilters() {
  const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / kSampleRate);
  const double shelfQ = 0.7071752369554196;
  const double treble = amplitude(3.999843853973347);
  const double middle = std::pow(treble, 0.4996667741545416);
  const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
  const Biquad shelf{(treble + middle * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                     2 * (shelfK * shelfK - treble) / shelfA0,
                     (treble - middle * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                     2 * (shelfK * shelfK - 1) / shelfA0, (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
  const double cutK = std::tan(std::numbers::pi * 38.13547087602444 / kSampleRate);
  const double cutQ = 0.5003270373238773;
  const double cutA0 = 1 + cutK / cutQ + cutK * cutK;
  const Biquad cut{1, -2, 1, 2 * (cutK * cutK - 1) / cutA0, (1 - cutK / cutQ + cutK * cutK) / cutA0};
  return {shelf, cut};
}

// The weighted power of each frame, both channels summed.
std::vector<double> heardPowerOf(const Wave& wave) {
  auto [leftShelf, leftCut] = earFilters();
  auto [rightShelf, rightCut] = earFilters();
  std::vector<double> power(wave.size());
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double left = leftCut(leftShelf(wave[i].left));
    const double right = rightCut(rightShelf(wave[i].right));
    power[i] = left * left + right * right;
  }
  return power;
}

double lufs(double power) { return -0.691 + 10 * std::log10(power); }

// Music is heard as a whole, and a clip by its loudest moment, which compares a click with a fanfare more fairly.
double loudnessOf(const Wave& wave, bool looping) {
  const std::vector<double> power = heardPowerOf(wave);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < power.size(); ++i) {
    energy += power[i] - (!looping && i >= kLoudnessWindow ? power[i - kLoudnessWindow] : 0);
    most = std::max(most, energy);
  }
  return lufs(looping ? energy / power.size() : most / kLoudnessWindow);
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
  const double loudness = loudnessOf(wave, score.loop > 0);
  if (loudness < kSilence) throw std::runtime_error("it is silent");
  const double gain = amplitude(score.level - loudness);
  for (Frame& frame : wave) scale(frame, gain);
  if (const double peak = peakOf(wave); peak > kHighestPeak)
    throw std::runtime_error(fmt::format("it peaks at {:.1f} dB, above {} dB: lower its level", peak, kHighestPeak));
}

}  // namespace tessara::bake
