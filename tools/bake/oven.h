#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessara::bake {

using Path = std::filesystem::path;

// A bad source: fails the build with its file and the reason.
struct SourceError : std::runtime_error {
  SourceError(const Path& file, const std::string& reason) : runtime_error(file.string() + ": " + reason) {}
};

// One piece of work. It is skipped while its recipe is unchanged and its outputs exist.
struct Job {
  std::vector<Path> outputs;   // the first one names the job
  std::string recipe;          // all that the outputs depend on: the sources' contents and the baker's own version
  std::function<void()> make;  // runs on any thread
};

// Runs jobs in parallel and incrementally.
class Oven {
 public:
  Oven(Path assets, Path baked) : assets_(std::move(assets)), baked_(std::move(baked)) {}

  const Path& assets() const { return assets_; }
  Path game() const { return baked_ / "game"; }        // the built-in resources
  Path host() const { return baked_ / "host"; }        // what a web server serves
  Path staging() const { return baked_ / "staging"; }  // bundle contents before they are zipped

  Path previews() const { return baked_ / "previews"; }  // for artists

  void add(Job job) { jobs_.push_back(std::move(job)); }
  // Runs the jobs added so far. False when any failed; each failure has been printed.
  bool run();
  // What the jobs run so far have made, or had made already, under a folder. Sorted.
  std::vector<Path> outputsUnder(const Path& folder) const;
  // Deletes the outputs of earlier runs that no job of this run makes.
  void removeStaleOutputs();

 private:
  bool runIfChanged(const Job& job) const;
  Path stampOf(const Job& job) const;

  Path assets_;
  Path baked_;
  std::vector<Job> jobs_;
  std::vector<Path> outputs_;
};

std::string readSource(const Path& file);
void writeOutput(const Path& file, std::string_view bytes);
// The files with this extension (all files when it is empty) anywhere under the folder, sorted.
std::vector<Path> filesUnder(const Path& folder, std::string_view extension = "");

}  // namespace tessara::bake
