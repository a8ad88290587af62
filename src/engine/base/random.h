#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tessara {

// A seeded generator (SplitMix64) whose ranges give the same numbers on every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  // From `low` up to but not including `high`; `low` when the range is empty.
  int range(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(0LL + high - low)));
  }
  float unit() { return static_cast<float>(next() >> 40) / (1 << 24); }
  float between(float low, float high) { return low + (high - low) * unit(); }
  template <class List>
  void shuffle(List& list) {
    for (auto n = static_cast<int>(std::size(list)); n > 1; --n) std::swap(list[n - 1], list[range(0, n)]);
  }

 private:
  std::uint64_t state_;
};

// The running game's one generator.
Random& rng();

}  // namespace tessara
