/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it, contents
 * included, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace tessara {

// An empty folder that goes with this object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tessara-test-XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tessara
