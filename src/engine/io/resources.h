#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessara {

class Bundle;

// The baked assets by name ("tables/quests.json"): the built-in folder, with mounted bundles over it.
class Resources {
 public:
  explicit Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // For what the build guarantees: throws when it is missing.
  std::string require(const std::string& name) const;

  // A bundle stays mounted for as long as someone holds it.
  void mount(const std::shared_ptr<Bundle>& bundle);
  // The mounted bundle that has this resource, for a scene to hold on to; null for a built-in one.
  std::shared_ptr<Bundle> bundleWith(const std::string& name) const;
  // Changes with each mount, after which what was cached by name may be out of date.
  int generation() const { return generation_; }

 private:
  std::filesystem::path folder_;
  std::vector<std::weak_ptr<Bundle>> mounted_;
  int generation_ = 0;
};

Resources& resources();

}  // namespace tessara
