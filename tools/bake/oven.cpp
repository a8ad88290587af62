/*
 * Runs queued jobs on a pool of threads and skips those whose stamp, a small file with the hash of
 * the recipe, still matches. run moves the outputs of its jobs into outputs_ and empties the
 * queue, so it can be called again for jobs that need what earlier ones made. Stale files are
 * found by comparing the disk with outputs_, so removeStaleOutputs must come after the last run.
 */
#include "bake/oven.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace tessara::bake {
namespace fs = std::filesystem;
namespace {

std::string digest(const std::string& text) { return fmt::format("{:016x}", std::hash<std::string>{}(text)); }

}  // namespace

// Named after the first output, so two jobs must not share one. The path is relative, so the baked
// folder can be moved without losing its stamps.
Path Oven::stampOf(const Job& job) const {
  return baked_ / "stamps" / digest(job.outputs.at(0).lexically_relative(baked_).string());
}

bool Oven::runIfChanged(const Job& job) const {
  const Path stamp = stampOf(job);
  const bool present = std::all_of(job.outputs.begin(), job.outputs.end(), [](auto& file) { return fs::exists(file); });
  if (present && fs::exists(stamp) && readSource(stamp) == digest(job.recipe)) return false;
  // The old stamp goes before the work starts, so that a job that fails or is interrupted is run
  // again next time.
  fs::remove(stamp);
  for (const Path& output : job.outputs) fs::create_directories(output.parent_path());
  job.make();
  writeOutput(stamp, digest(job.recipe));
  return true;
}

bool Oven::run() {
  std::atomic<std::size_t> next = 0;
  std::atomic<int> made = 0;
  std::atomic<bool> failed = false;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs_.size(); i = next++) {
      // An exception that left a thread would end the program. Caught here, it fails the run but
      // lets the other jobs finish.
      try {
        if (runIfChanged(jobs_[i]) && ++made % 200 == 0) fmt::print("bake: {} of {}\n", i, jobs_.size());
      } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        failed = true;
      }
    }
  };
  std::vector<std::jthread> workers;
  while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) workers.emplace_back(work);
  // Destroying the threads joins them; until then they read jobs_.
  workers.clear();
  for (const Job& job : jobs_) outputs_.insert(outputs_.end(), job.outputs.begin(), job.outputs.end());
  jobs_.clear();
  return !failed;
}

std::vector<Path> Oven::outputsUnder(const Path& folder) const {
  std::vector<Path> files;
  // The slash keeps "levels2/a" from counting as under "levels".
  for (const Path& file : outputs_)
    if (file.string().starts_with(folder.string() + "/")) files.push_back(file);
  std::sort(files.begin(), files.end());
  return files;
}

void Oven::removeStaleOutputs() {
  const std::set<Path> wanted(outputs_.begin(), outputs_.end());
  for (const Path& folder : {game(), host(), staging()})
    for (const Path& file : filesUnder(folder))
      if (!wanted.contains(file)) fs::remove(file);
}

std::string readSource(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw SourceError(file, "cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void writeOutput(const Path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // The flush brings out errors, such as a full disk, that buffering would hide from this test.
  if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) throw SourceError(file, "cannot be written");
}

std::vector<Path> filesUnder(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace tessara::bake
