// bench [SECTION...]: measures the real game against its targets. See docs/performance.md.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench.h"
#include "engine/base/log.h"

namespace tessara::bench {
namespace {

struct Section {
  const char* name;
  void (*measure)();
};
constexpr Section kSections[] = {{"start", measureStart},
                                 {"drag", measureDrag},
                                 {"play", measurePlaythrough},
                                 {"idle", measureIdle},
                                 {"memory", measureMemory}};

// It starts false in each process and is never set back to false. A section that runs in a child
// therefore hands its verdict to the parent through the exit status, not through this flag.
bool missed = false;

// The section runs inside this process, so the answer covers whatever report() and miss() recorded
// on the way. An unknown name throws, and main() turns that into a message and exit status 1.
bool runSection(const std::string& name) {
  const auto section = std::ranges::find(kSections, name, &Section::name);
  if (section == std::end(kSections)) throw std::runtime_error("there is no section \"" + name + "\"");
  double load = 0;
  getloadavg(&load, 1);
  fmt::print("== {} (load average {:.1f})\n", name, load);
  section->measure();
  return !missed;
}

// Each in a process of its own, so that none inherits another's memory or warm caches.
bool runSections(std::vector<std::string> names) {
  if (names.empty())
    for (const Section& each : kSections) names.push_back(each.name);
  bool met = true;
  // `&=` does not short-circuit, so the sections after a missed one still run.
  for (const std::string& name : names) met &= runProgram({thisProgram(), name});
  return met;
}

}  // namespace

// The kernel's link gives the full path of the running binary, whatever the working directory or
// argv[0].
std::filesystem::path thisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

// The arguments are taken by value because argv needs writable characters: `pointers` points into
// these strings, which must outlive the spawn. posix_spawn does not search PATH, so the first
// argument has to be a path. A status of 0 means a normal exit with code 0; a signal or any other
// code counts as failure.
bool runProgram(std::vector<std::string> arguments) {
  std::vector<char*> pointers;
  for (std::string& each : arguments) pointers.push_back(each.data());
  pointers.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

void report(const std::string& what, double value, const char* unit, double target, Bound bound) {
  // Both bounds include the target: a drag that shows after 1 frame meets "at most 1".
  const bool met = bound == Bound::AtMost ? value <= target : value >= target;
  missed |= !met;
  fmt::print("{:<64}{:>11.2f} {:<7}{} {}{}\n", what, value, unit, bound == Bound::AtMost ? "at most" : "at least",
             target, met ? "" : "  MISSED");
}

void miss() { missed = true; }

void note(const std::string& what, double value, const char* unit) {
  fmt::print("{:<64}{:>11.2f} {}\n", what, value, unit);
}

}  // namespace tessara::bench

int main(int argc, char** argv) try {
  using namespace tessara::bench;
  tessara::setLogLevel(tessara::LogLevel::Error);
  // Line buffering pushes out each heading before a child writes to the same output, even when
  // that is a pipe or a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "--first-frame") showFirstFrame(arguments[1]);
  if (arguments.size() == 2 && arguments[0] == "--idle-on") {
    measureIdleOn(arguments[1]);
    return missed ? 1 : 0;
  }
  // Exactly one name is measured here. None or several go to children that get one name each, so
  // the children come down the first branch and spawn no further runs of the list.
  return (arguments.size() == 1 ? runSection(arguments[0]) : runSections(arguments)) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return 1;
}
