#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace tessara {

class Database;

// The data folder cannot be used: another process has it, or it cannot be written. The message is for the player.
struct StoreError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The saved state. Reads come from memory, and all writes since the last commit reach the disk together or not at all.
// A key that holds another type reads as its fallback.
class Store {
 public:
  using Value = std::variant<int, float, std::string>;

  explicit Store(std::filesystem::path folder);
  // Commits nothing.
  ~Store();

  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getText(std::string_view key, std::string_view fallback = "") const;
  const Value* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }
  const std::map<std::string, Value, std::less<>>& all() const { return values_; }

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setText(std::string_view key, std::string value) { set(key, std::move(value)); }
  void set(std::string_view key, Value value);
  void remove(std::string_view key);
  // Every key; state files stay.
  void removeAll();

  // A file that holds state, by its path under the data folder. Its bytes join the transaction, and the file is written
  // after the commit; if the process dies in between, the next launch writes it.
  void writeStateFile(const std::string& name, std::string bytes);
  void removeStateFile(const std::string& name);
  std::optional<std::string> readStateFile(const std::string& name) const;

  // Why the last commit failed: the disk has no room, or the saved game cannot be written at all.
  enum class Failure { None, Full, Unwritable };

  // The engine calls this as each frame's last step. After a failure the next call tries again.
  bool commit();
  // Whether the last commit failed, so that what is in memory is not yet on the disk.
  bool failing() const { return failure_ != Failure::None; }
  Failure failure() const { return failure_; }
  // For tests: every commit fails so until this is set back to None.
  void simulateFailure(Failure failure) { simulated_ = failure; }
  // Where a damaged database was put when this one was opened.
  const std::optional<std::filesystem::path>& damagedCopy() const { return damagedCopy_; }

 private:
  void lockFolder();
  void open();
  void writeChanges();
  void flushStateFiles();

  std::filesystem::path folder_;
  std::shared_ptr<void> lock_;
  std::unique_ptr<Database> database_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> changed_;
  std::map<std::string, std::optional<std::string>> unwrittenFiles_;  // no bytes: to be removed
  std::optional<std::filesystem::path> damagedCopy_;
  Failure failure_ = Failure::None;
  Failure simulated_ = Failure::None;
};

Store& store();

}  // namespace tessara
