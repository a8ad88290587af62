/*
 * Reads, writes, removes and renames files, turning each failure into an empty or false result.
 * Writing goes through FileWriter: the bytes collect in a draft beside the target, finish()
 * renames it into place, and the destructor deletes a draft that never got that far. The name
 * checks work on text alone and do not touch the disk.
 */
#include "engine/io/files.h"

#include <algorithm>
#include <fstream>

#include "engine/base/strings.h"

namespace tessara {
namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // Reading fewer bytes than the size promised counts as a failure. An empty file reads as an
  // empty string, not as nullopt.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes) {
  FileWriter writer(file);
  return writer.write(bytes) && writer.finish();
}

fs::path draftOf(const fs::path& file) { return file.string() + ".new"; }

FileWriter::FileWriter(fs::path file) : file_(std::move(file)), draft_(draftOf(file_)) {
  std::error_code error;
  fs::create_directories(file_.parent_path(), error);
  // A folder that could not be made shows up here as a failed stream, which then fails every write
  // and the finish.
  stream_.open(draft_, std::ios::binary);
}

FileWriter::~FileWriter() {
  if (finished_) return;
  stream_.close();
  std::error_code error;
  fs::remove(draft_, error);
}

bool FileWriter::write(std::string_view piece) {
  stream_.write(piece.data(), std::ssize(piece));
  return static_cast<bool>(stream_);
}

bool FileWriter::finish() {
  std::error_code error;
  // Closing flushes the last buffered bytes, and a failure there marks the stream, so it has to
  // come before the test and the rename.
  stream_.close();
  if (stream_) fs::rename(draft_, file_, error);
  finished_ = stream_ && !error;
  return finished_;
}

bool fileExists(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

bool removePath(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

std::optional<fs::path> setAside(const fs::path& file) {
  std::error_code error;
  fs::path aside;
  // Takes the first free number: "state.db" becomes "state.db.damaged-1", or "-2" when that
  // exists, so earlier copies are not overwritten.
  for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
    aside = file.string() + ".damaged-" + std::to_string(n);
  fs::rename(file, aside, error);
  return error ? std::nullopt : std::optional(aside);
}

fs::path bakedFolder() {
  std::error_code error;
  // A program at /opt/game/bin/run gives /opt/game/baked.
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "baked";
}

bool isSafeName(std::string_view name) {
  // The bytes are compared unsigned, or those of UTF-8 letters would be negative and count as
  // control characters.
  const auto unsafe = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name != "." && !contains(name, "..") && std::none_of(name.begin(), name.end(), unsafe);
}

bool isSafeRelativePath(std::string_view path) {
  const auto names = split(path, '/');
  return std::all_of(names.begin(), names.end(), isSafeName);
}

}  // namespace tessara
