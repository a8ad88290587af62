/*
 * Keeps the saved state in memory and writes the changes to a SQLite database in one transaction
 * per commit. Opening locks the folder, checks the database and loads it, and a damaged one is set
 * aside for a fresh start. State files first go into a table within that same transaction and only
 * then to their own place, so an interrupted write can be finished at the next launch. Failed work
 * stays queued for the next commit.
 */
#include "engine/io/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/io/database.h"
#include "engine/io/files.h"

namespace tessara {
namespace {

constexpr const char* kDatabaseName = "state.db";

Database::Cell toCell(const Store::Value& value) {
  if (auto* whole = std::get_if<int>(&value)) return static_cast<long long>(*whole);
  if (auto* real = std::get_if<float>(&value)) return static_cast<double>(*real);
  return std::get<std::string>(value);
}

// A number out of the type's range, which another writer may have left, reads as the nearest end of it.
std::optional<Store::Value> toValue(const Database::Cell& cell) {
  if (auto* whole = std::get_if<long long>(&cell))
    return static_cast<int>(
        std::clamp<long long>(*whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  if (auto* real = std::get_if<double>(&cell)) {
    // Infinity becomes the largest float. NaN has no place in an order, so it skips the clamp.
    constexpr double most = std::numeric_limits<float>::max();
    return static_cast<float>(std::isnan(*real) ? *real : std::clamp(*real, -most, most));
  }
  if (auto* text = std::get_if<std::string>(&cell)) return *text;
  return std::nullopt;
}

// Null gives nullopt, which for a state file means that it is to be removed.
std::optional<std::string> toText(const Database::Cell& cell) {
  auto* text = std::get_if<std::string>(&cell);
  return text ? std::optional(*text) : std::nullopt;
}

// A database file that holds no bytes in a folder that the game has used before was emptied by something, not made by
// a first launch, which writes the file's header at once.
bool emptiedDatabase(const std::filesystem::path& folder) {
  std::error_code error;
  // A missing file sets the error and so does not count as emptied.
  if (std::filesystem::file_size(folder / kDatabaseName, error) != 0 || error) return false;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // The lock file is made before this runs, and the database's journals and set-aside copies
    // share its name, so none of these shows earlier use.
    if (name != "lock" && !name.starts_with(kDatabaseName)) return true;
  }
  return false;
}

}  // namespace

Store::Store(std::filesystem::path folder) : folder_(std::move(folder)) {
  // Must come before opening, which may rename the database: another process could be using it.
  lockFolder();
  try {
    open();
  } catch (const DatabaseError& error) {
    // The journal goes aside first: closing the connection would fold it into the damaged file.
    const auto journal = error.damaged ? setAside(folder_ / "state.db-wal") : std::nullopt;
    // Closes the connection before its file is renamed.
    database_.reset();
    if (error.damaged) damagedCopy_ = setAside(folder_ / kDatabaseName);
    // Reached with no copy either when the failure was not damage or when the file could not be
    // renamed; starting afresh would then be wrong or impossible.
    if (!damagedCopy_)
      throw StoreError(fmt::format("cannot open the saved game in {}: {}", folder_.string(), error.what()));
    logError("The saved game was damaged ({}) and has been set aside as {}{}", error.what(), damagedCopy_->string(),
             journal ? ", with its journal" : "");
    open();
  }
  // Writes the state files that an earlier run committed to the database but did not get to put in
  // place.
  commit();
}

// Defined here because unique_ptr needs the whole Database type to delete it.
Store::~Store() = default;

void Store::lockFolder() {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  const int file = ::open((folder_ / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (file < 0) throw StoreError("cannot write to the data folder " + folder_.string());
  // Holds no object, only the descriptor in its deleter, which shared_ptr runs even for a null
  // pointer. Closing the descriptor frees the lock, also when the process dies. The member is
  // declared before database_, so the database closes first.
  lock_ = std::shared_ptr<void>(nullptr, [file](void*) { close(file); });
  if (flock(file, LOCK_EX | LOCK_NB) != 0)
    throw StoreError("the game is already running on the data folder " + folder_.string());
}

void Store::open() {
  values_.clear();
  // Has to be asked before SQLite opens the file, since SQLite takes a file of no bytes for a new
  // database.
  if (emptiedDatabase(folder_)) throw DatabaseError("is empty", true);
  // A saved game that cannot be written is still read, and SQLite's journal beside it would be as unwritable.
  const std::filesystem::path file = folder_ / kDatabaseName;
  // A file that does not exist yet counts as writable, because opening will create it. errno is
  // read only after access has failed.
  const bool writable = access(file.c_str(), W_OK) == 0 || errno == ENOENT;
  database_ = std::make_unique<Database>(file, writable);
  if (writable) database_->run("PRAGMA journal_mode=WAL");
  database_->run("PRAGMA synchronous=NORMAL");
  // The check gives the single row "ok" when it finds nothing wrong.
  if (toText(database_->run("PRAGMA quick_check").at(0).at(0)) != "ok") throw DatabaseError("failed its check", true);
  // The value column has no type, so whole numbers, reals and texts come back as they were stored.
  // Where the tables exist already, these statements write nothing and so also pass on a read-only
  // file.
  database_->run("CREATE TABLE IF NOT EXISTS state(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  database_->run("CREATE TABLE IF NOT EXISTS unwritten_files(name TEXT PRIMARY KEY, bytes)");
  for (const auto& row : database_->run("SELECT key, value FROM state"))
    if (auto value = toValue(row[1])) values_[toText(row[0]).value_or("")] = std::move(*value);
  // Names from the database become paths under the folder, so each is checked before it is queued.
  for (const auto& row : database_->run("SELECT name, bytes FROM unwritten_files"))
    if (const auto name = toText(row[0]); name && isSafeRelativePath(*name)) unwrittenFiles_[*name] = toText(row[1]);
}

// The pointer lasts until the key is removed, and a later set changes what it points to.
const Store::Value* Store::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int Store::getInt(std::string_view key, int fallback) const {
  // get_if gives null for a null pointer as well as for another type, so both cases fall back. No
  // conversion is made: a key set with setInt(key, 3) gives getFloat its fallback.
  auto* value = std::get_if<int>(find(key));
  return value ? *value : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
  auto* value = std::get_if<float>(find(key));
  return value ? *value : fallback;
}

std::string Store::getText(std::string_view key, std::string_view fallback) const {
  auto* value = std::get_if<std::string>(find(key));
  return value ? *value : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
  // An equal value costs no write. The comparison includes the type, so replacing the int 1 with
  // the float 1 is a change.
  if (const Value* old = find(key); old && *old == value) return;
  changed_.emplace(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Store::remove(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Only the key is noted, and the commit looks up what became of it. This comes before the erase,
  // since `key` may view the very text being erased.
  changed_.emplace(key);
  values_.erase(found);
}

void Store::removeAll() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

// Replaces whatever was still queued for the same name, a removal included.
void Store::writeStateFile(const std::string& name, std::string bytes) { unwrittenFiles_[name] = std::move(bytes); }

void Store::removeStateFile(const std::string& name) { unwrittenFiles_[name] = std::nullopt; }

std::optional<std::string> Store::readStateFile(const std::string& name) const {
  const auto found = unwrittenFiles_.find(name);
  // What is queued counts before the disk: a file waiting to be removed already reads as missing.
  return found != unwrittenFiles_.end() ? found->second : readFile(folder_ / name);
}

bool Store::commit() {
  if (changed_.empty() && unwrittenFiles_.empty()) return true;
  try {
    if (simulated_ != Failure::None) throw DatabaseError("simulated failure", false, simulated_ == Failure::Full);
    database_->transaction([this] { writeChanges(); });
    // Cleared only once the transaction has held, so a failure loses no change. If a state file
    // fails after this, only the queued files are left to retry.
    changed_.clear();
    flushStateFiles();
    failure_ = Failure::None;
  } catch (const DatabaseError& error) {
    // Logged at the first failure of a run, not at each frame's retry.
    if (!failing()) logError("Saving failed and will be tried again: {}", error.what());
    failure_ = error.full ? Failure::Full : Failure::Unwritable;
  }
  return !failing();
}

void Store::writeChanges() {
  for (const std::string& key : changed_) {
    // A key that is marked as changed but no longer in memory was removed. Deleting one that never
    // reached the disk does nothing.
    if (const Value* value = find(key))
      database_->run("REPLACE INTO state VALUES(?, ?)", {key, toCell(*value)});
    else
      database_->run("DELETE FROM state WHERE key = ?", {key});
  }
  // After a failed flush these rows may be there already; REPLACE makes writing them again
  // harmless.
  for (const auto& [name, bytes] : unwrittenFiles_)
    database_->run("REPLACE INTO unwritten_files VALUES(?, ?)",
                   {name, bytes ? Database::Cell(*bytes) : Database::Cell()});
}

void Store::flushStateFiles() {
  while (!unwrittenFiles_.empty()) {
    const auto& [name, bytes] = *unwrittenFiles_.begin();
    if (!(bytes ? writeFile(folder_ / name, *bytes) : removePath(folder_ / name)))
      throw DatabaseError("cannot write " + name, false);
    // The row goes only after the file is in place. Dying between the two leaves the row, and the
    // next launch repeats the same write or removal with the same result.
    database_->run("DELETE FROM unwritten_files WHERE name = ?", {name});
    // Comes last, since `name` and `bytes` refer into this entry.
    unwrittenFiles_.erase(unwrittenFiles_.begin());
  }
}

}  // namespace tessara
