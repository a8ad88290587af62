#pragma once

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// The sections of the benchmark, and what they measure with.
namespace tessara::bench {

inline constexpr int kLastLevel = 360;

void measureStart();
void measureDrag();
void measurePlaythrough();
void measureIdle();
void measureMemory();

// The screens that measureIdle() leaves alone, on one renderer ("default" or an SDL name), in a process of its own.
void measureIdleOn(const std::string& renderer);
// What measureStart() times, in a process of its own.
[[noreturn]] void showFirstFrame(const std::filesystem::path& folder);
// Runs a program to its end, and tells whether it succeeded.
bool runProgram(std::vector<std::string> arguments);
std::filesystem::path thisProgram();

enum class Bound { AtMost, AtLeast };
// Prints a figure beside its target.
void report(const std::string& what, double value, const char* unit, double target, Bound bound = Bound::AtMost);
// Counts a target as missed, such as one that a process of its own measured.
void miss();
// Prints a figure that has no target.
void note(const std::string& what, double value, const char* unit);

// Milliseconds since it was made, on one of the system's clocks.
class Stopwatch {
 public:
  explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock), start_(now()) {}
  double elapsed() const { return now() - start_; }

 private:
  double now() const {
    timespec time{};
    clock_gettime(clock_, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  }

  clockid_t clock_;
  double start_;
};

inline double percentile(std::vector<double> samples, int percent) {
  const auto place = samples.begin() + (std::ssize(samples) - 1) * percent / 100;
  std::ranges::nth_element(samples, place);
  return samples.at(place - samples.begin());
}

}  // namespace tessara::bench
