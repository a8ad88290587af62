#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

// Files, with failures as results: none of these throws.
namespace tessara {

std::optional<std::string> readFile(const std::filesystem::path& file);
// Writes beside the file and renames, so that it holds either the old bytes or the new. Makes the folders it needs.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);
// Where writeFile and FileWriter write the bytes before they rename them into place.
std::filesystem::path draftOf(const std::filesystem::path& file);
// What writeFile does, a piece at a time, so that a large file can be written over several frames.
class FileWriter {
 public:
  explicit FileWriter(std::filesystem::path file);
  FileWriter(const FileWriter&) = delete;
  // One that was not finished leaves no trace.
  ~FileWriter();

  bool write(std::string_view piece);
  // Renames the whole file into place. False if any piece failed.
  bool finish();

 private:
  std::filesystem::path file_, draft_;
  std::ofstream stream_;
  bool finished_ = false;
};

bool fileExists(const std::filesystem::path& file);
// A file or a whole folder. True also when it was not there.
bool removePath(const std::filesystem::path& path);
// Renames a damaged file to a free name beside it, and gives that name.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);

// Where the build put the baked assets: beside the folder of the running program.
std::filesystem::path bakedFolder();

// For names from outside: one that cannot leave its folder, and a relative path made only of such names.
bool isSafeName(std::string_view name);
bool isSafeRelativePath(std::string_view path);

}  // namespace tessara
